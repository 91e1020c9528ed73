#pragma once
// A virtual X server (Xvfb) for tests that need a real window. Include only where X11 is built
// in (FLETCHMOOR_XTEST).
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "support/run_program.hpp"

namespace testsupport {

// The program a window test drives: FLETCHMOOR_WINDOW_BINARY (./test.sh gives the Release one,
// as a player gets it), otherwise the test build's.
inline const char* WindowedProgram() {
  const char* chosen = std::getenv("FLETCHMOOR_WINDOW_BINARY");
  return chosen && *chosen ? chosen : FLETCHMOOR_BINARY;
}

// Xlib's own handler ends the process on any error. A window of the program under test can vanish
// between listing the windows and asking about one (SDL makes short-lived windows while it starts):
// the request fails, returns its failure status, and the test goes on.
inline int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// A virtual X server on a display it picks itself; stopped on the way out.
class VirtualScreen {
 public:
  VirtualScreen(const std::string& log) {
    XSetErrorHandler(IgnoreXError);
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = SpawnProgram({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                         "1600x900x24", "-nolisten", "tcp"},
                        {}, log);
    close(fds[1]);
    pollfd ready{fds[0], POLLIN, 0};
    char number[16] = {};
    if (poll(&ready, 1, 10000) > 0 && read(fds[0], number, sizeof number - 1) > 0) {
      display_name_ = ":" + std::to_string(std::atoi(number));
      display_ = XOpenDisplay(display_name_.c_str());
    }
    close(fds[0]);
  }
  ~VirtualScreen() {
    if (display_) XCloseDisplay(display_);
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  Display* display() const { return display_; }
  const std::string& name() const { return display_name_; }

 private:
  pid_t pid_ = -1;
  std::string display_name_;
  Display* display_ = nullptr;
};

}  // namespace testsupport
