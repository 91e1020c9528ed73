#pragma once
// Code and programs run as a user whom file modes bind: the tests' own user, or "nobody" when the
// tests run as root, for whom a read-only file or folder is no obstacle.
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

inline constexpr uid_t kNobody = 65534;

// Runs `look` in a child process as that user and returns the text it gives back; nullopt when
// the user cannot be taken on (the caller skips, saying so).
inline std::optional<std::string> RunAsPlainUser(const std::function<std::string()>& look) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_fds[0]);
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0 ||
                           setresuid(kNobody, kNobody, kNobody) != 0)) {
      _exit(3);
    }
    const std::string text = look();
    const ssize_t wrote = write(pipe_fds[1], text.data(), text.size());
    _exit(wrote == static_cast<ssize_t>(text.size()) ? 0 : 4);
  }
  close(pipe_fds[1]);
  std::string text;
  char buffer[512];
  ssize_t n;
  while ((n = read(pipe_fds[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
  close(pipe_fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return text;
}

// What starts a program as that user, before the program's own command line.
inline std::vector<std::string> PlainUserPrefix() {
  if (geteuid() != 0) return {};
  return {"setpriv", "--reuid=" + std::to_string(kNobody), "--regid=" + std::to_string(kNobody), "--clear-groups"};
}

}  // namespace testsupport
