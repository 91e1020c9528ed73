// The Release program in a real window under a virtual X server, driven by real mouse and key
// events through XTest: Play opens the battle, a drag and release looses an arrow that shows on
// screen, Escape pauses, and closing the window ends the program cleanly with its report. Skips
// only when no X server can be started. FLETCHMOOR_WINDOW_BINARY names the program to drive
// (./test.sh gives the Release one); otherwise the test build's program is used.
#include <gtest/gtest.h>

#if FLETCHMOOR_XTEST
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/temp_dir.hpp"
#include "support/run_program.hpp"
#include "support/virtual_screen.hpp"

namespace {

using nlohmann::json;
using testsupport::VirtualScreen;
using namespace std::chrono_literals;
constexpr int kWidth = 1280, kHeight = 720;

// Waits up to `limit` for the condition, checking every 50 ms.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return done();
}

// The mapped top-level window of a process, by the _NET_WM_PID that SDL sets.
Window WindowOf(Display* d, pid_t pid) {
  const Atom pid_atom = XInternAtom(d, "_NET_WM_PID", True);
  if (pid_atom == None) return 0;
  Window root_return, parent, *children = nullptr;
  unsigned count = 0;
  Window found = 0;
  if (!XQueryTree(d, DefaultRootWindow(d), &root_return, &parent, &children, &count)) return 0;
  for (unsigned i = 0; i < count && !found; ++i) {
    Atom type;
    int format;
    unsigned long items, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, children[i], pid_atom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &items, &after, &data) == Success &&
        data && items == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid) {
      XWindowAttributes attributes;
      if (XGetWindowAttributes(d, children[i], &attributes) && attributes.map_state == IsViewable)
        found = children[i];
    }
    if (data) XFree(data);
  }
  if (children) XFree(children);
  return found;
}

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned long> pixels;
  unsigned long At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

Picture Grab(Display* d, Window w) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, w, &a)) return {};
  Picture p{a.width, a.height, {}};
  XImage* image = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
  if (!image) return {};
  p.pixels.reserve(static_cast<size_t>(a.width) * a.height);
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) p.pixels.push_back(XGetPixel(image, x, y));
  }
  XDestroyImage(image);
  return p;
}

// Waits until the window has shown `frames` new pictures, each unlike the one before: the game
// plays on at its own pace, so steps that need frames between them wait for frames, not for a
// time a loaded machine may not keep. Gives up after `limit` (a still scene shows no change).
void WaitForFrames(Display* d, Window w, int frames, std::chrono::milliseconds limit) {
  Picture last = Grab(d, w);
  const auto end = std::chrono::steady_clock::now() + limit;
  while (frames > 0 && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(10ms);
    Picture now = Grab(d, w);
    if (now.pixels != last.pixels) {
      --frames;
      last = std::move(now);
    }
  }
}

// A picture of the same size in one colour: the first pixel's.
Picture Blank(const Picture& p) {
  Picture blank = p;
  if (!p.pixels.empty()) std::fill(blank.pixels.begin(), blank.pixels.end(), p.pixels.front());
  return blank;
}

// Pixels that differ between two pictures inside a box given in fractions of the picture.
int Differing(const Picture& a, const Picture& b, double x0, double y0, double x1, double y1) {
  if (a.width != b.width || a.height != b.height || a.pixels.empty()) return -1;
  int differing = 0;
  for (int y = static_cast<int>(y0 * a.height); y < static_cast<int>(y1 * a.height); ++y) {
    for (int x = static_cast<int>(x0 * a.width); x < static_cast<int>(x1 * a.width); ++x) {
      differing += a.At(x, y) != b.At(x, y);
    }
  }
  return differing;
}

class Pointer {
 public:
  Pointer(Display* d, Window w) : d_(d) {
    XWindowAttributes a;
    XGetWindowAttributes(d, w, &a);
    Window child;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &origin_x_, &origin_y_, &child);
  }
  void MoveTo(double x, double y) {
    XTestFakeMotionEvent(d_, -1, origin_x_ + static_cast<int>(x), origin_y_ + static_cast<int>(y),
                         CurrentTime);
    XFlush(d_);
    std::this_thread::sleep_for(30ms);
  }
  void Button(bool down) {
    XTestFakeButtonEvent(d_, 1, down, CurrentTime);
    XFlush(d_);
    std::this_thread::sleep_for(60ms);
  }
  void Click(double x, double y) {
    MoveTo(x, y);
    Button(true);
    Button(false);
  }

 private:
  Display* d_;
  int origin_x_ = 0, origin_y_ = 0;
};

struct Box {
  double x = -1, y = -1, w = 0, h = 0;
};

// Where the interface puts a button at this window size, from a headless run of the same scene
// (after the script's input, if any).
Box ButtonBox(const engine::fixtures::TempDir& dir, const std::string& scene,
              const std::string& name, const std::string& script = "[]") {
  std::ofstream(dir.File("probe-input.json")) << script;
  const auto run = testsupport::RunProgram(
      {"--headless", "--window", std::to_string(kWidth) + "x" + std::to_string(kHeight), "--scene",
       scene, "--frames", "30", "--data-dir", dir.File("probe"), "--input",
       dir.File("probe-input.json"), "--report", dir.File("probe.json")});
  std::ifstream in(dir.File("probe.json"));
  if (run.status != 0 || !in) return {};
  const json report = json::parse(in);
  for (const json& b : report["ui"]["buttons"]) {
    if (b["name"] == name)
      return {b["x"].get<double>(), b["y"].get<double>(), b["w"].get<double>(),
              b["h"].get<double>()};
  }
  return {};
}

// Whether a box of the window now shows something else than in the picture: a third of its pixels.
bool Changed(Display* d, Window w, const Picture& then, const Box& box) {
  return Differing(then, Grab(d, w), box.x / kWidth, box.y / kHeight, (box.x + box.w) / kWidth,
                   (box.y + box.h) / kHeight) > box.w * box.h / 3;
}

void SeedFinishedTutorial(const std::string& data_dir) {
  std::filesystem::create_directories(data_dir);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((data_dir + "/prefs.db").c_str(), &db), SQLITE_OK);
  ASSERT_EQ(
      sqlite3_exec(
          db,
          "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, "
          "str_value TEXT, CHECK ((int_value IS NULL) <> (str_value IS NULL))) STRICT;"
          "INSERT INTO prefs VALUES ('tutorial_is_completed', 1, NULL);",
          nullptr, nullptr, nullptr),
      SQLITE_OK);
  sqlite3_close(db);
}

TEST(RealWindow, PlayShootPauseAndCloseWithTheMouseAndKeys) {
  engine::fixtures::TempDir dir;
  VirtualScreen screen(dir.File("xvfb.log"));
  if (!screen.display())
    GTEST_SKIP() << "no X server could be started (Xvfb missing or failing); the real-window test "
                    "did not run";
  Display* d = screen.display();
  int event_base, error_base, major, minor;
  ASSERT_TRUE(XTestQueryExtension(d, &event_base, &error_base, &major, &minor))
      << "the X server has no XTest";

  const Box play = ButtonBox(dir, "level0", "Play");
  ASSERT_GE(play.x, 0) << "no Play button in the menu";
  const Box resume = ButtonBox(dir, "level1", "Resume", R"([{"frame": 5, "key": "back"}])");
  ASSERT_GE(resume.x, 0) << "the back key shows no Resume button in the battle";
  SeedFinishedTutorial(dir.File("data"));
  const pid_t game = testsupport::SpawnProgram(
      {testsupport::WindowedProgram(), "--window", std::to_string(kWidth) + "x" + std::to_string(kHeight), "--scene",
       "level0", "--seed", "1", "--data-dir", dir.File("data"), "--report", dir.File("r.json")},
      {"DISPLAY=" + screen.name(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
       "ASAN_OPTIONS=detect_leaks=0"},
      dir.File("game.log"));
  // A failed step leaves no game running.
  bool reaped = false;
  const std::unique_ptr<const pid_t, std::function<void(const pid_t*)>> stop_game(
      &game, [&reaped](const pid_t* pid) {
        if (reaped) return;
        kill(*pid, SIGKILL);
        waitpid(*pid, nullptr, 0);
      });
  // What the game printed so far, for a failing step.
  const auto GameLog = [&dir] {
    std::ifstream log(dir.File("game.log"));
    return std::string((std::istreambuf_iterator<char>(log)), {});
  };
  Window window = 0;
  ASSERT_TRUE(WaitFor([&] { return (window = WindowOf(d, game)) != 0; }, 40s))
      << "the game opened no window\n" << GameLog();
  XSetInputFocus(d, window, RevertToParent, CurrentTime);
  const int pixels = kWidth * kHeight;
  // A window is black until its first frame is presented; the menu is up once it shows more.
  Picture menu;
  ASSERT_TRUE(WaitFor(
      [&] { return Differing(menu = Grab(d, window), Blank(menu), 0, 0, 1, 1) > pixels / 4; }, 60s))
      << "the menu was never drawn\n" << GameLog();
  std::this_thread::sleep_for(500ms);
  Pointer pointer(d, window);
  pointer.Click(play.x + play.w / 2, play.y + play.h / 2);
  // The menu, and the button with it, gives way to the battle.
  ASSERT_TRUE(WaitFor([&] { return Changed(d, window, menu, play); }, 20s))
      << "Play did not open the battle\n" << GameLog();
  // The battle takes aim a few frames after it opens.
  std::this_thread::sleep_for(1500ms);
  WaitForFrames(d, window, 20, 20s);

  // The drag of the scripted shots, at this window's scale: away from the target, then let go,
  // a frame or more for every step as a finger takes them.
  const double scale = static_cast<double>(kHeight) / 1080;
  const Picture before = Grab(d, window);
  pointer.MoveTo(1300 * scale, 500 * scale);
  pointer.Button(true);
  WaitForFrames(d, window, 2, 3s);
  for (int step = 1; step <= 6; ++step) {
    pointer.MoveTo((1300 - 40.0 * step) * scale, (500 + 11.0 * step) * scale);
    WaitForFrames(d, window, 1, 3s);
  }
  WaitForFrames(d, window, 1, 3s);
  pointer.Button(false);
  // The arrow rises from the archer on the left over the open field.
  EXPECT_TRUE(
      WaitFor([&] { return Differing(before, Grab(d, window), 0.27, 0.3, 0.6, 0.75) > 50; }, 5s))
      << "nothing moved where the arrow flies\n" << GameLog();

  XTestFakeKeyEvent(d, XKeysymToKeycode(d, XK_Escape), True, CurrentTime);
  XTestFakeKeyEvent(d, XKeysymToKeycode(d, XK_Escape), False, CurrentTime);
  XFlush(d);
  EXPECT_TRUE(WaitFor([&] { return Changed(d, window, before, resume); }, 10s))
      << "Escape showed no pause menu\n" << GameLog();

  // Closed as a window manager closes it: the game ends by itself with status 0.
  XEvent close{};
  close.xclient.type = ClientMessage;
  close.xclient.window = window;
  close.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  close.xclient.format = 32;
  close.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  close.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, window, False, NoEventMask, &close);
  XFlush(d);
  int status = -1;
  const bool ended = WaitFor([&] { return waitpid(game, &status, WNOHANG) == game; }, 15s);
  reaped = ended;
  const std::string output = GameLog();
  ASSERT_TRUE(ended) << "the window closed but the game went on\n" << output;
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;

  std::ifstream in(dir.File("r.json"));
  ASSERT_TRUE(in) << output;
  const json report = json::parse(in);
  EXPECT_EQ(report["scene"], "level1");
  EXPECT_EQ(report["statistics"]["arrows_count"], 1) << "the drag loosed no arrow";
  EXPECT_TRUE(report["level"]["isPaused"].get<bool>()) << "Escape did not pause";
  EXPECT_EQ(report["time_scale"], 0);
}

}  // namespace

#else
TEST(RealWindow, PlayShootPauseAndCloseWithTheMouseAndKeys) {
  GTEST_SKIP() << "built without XTest (libxtst-dev); the real-window test did not run";
}
#endif
