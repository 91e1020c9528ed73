// A long run of the real game in one process, with its frames drawn (or, with "undrawn", as a
// headless run without a screenshot): a battle played over and over by a simple player (it
// shoots, declines the continue and starts again), or the main menu left alone. Prints
// per-minute resident memory, live objects and frame times, and the speed against real time;
// fails when memory grows by 5 % or more after the first minutes. scripts/soak.sh runs it.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/game_app.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/core/world_system.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_survey.hpp"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFramesPerMinute = 3600;
constexpr int kWarmUpMinutes = 5;  // caches, pools and the first battles settle first
constexpr double kMostGrowth = 0.05;

long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Taps the first of these buttons it sees, else pulls and looses an arrow every 1.5 s.
class SoakPlayer : public engine::WorldSystem {
 public:
  explicit SoakPlayer(engine::World& world) : world_(world) {}
  void BeginFrame() override {
    engine::Input& input = world_.System<engine::Input>();
    ++frame_;
    if (lift_at_ >= 0) {
      input.PushFingerUp(0, lift_at_point_);
      lift_at_ = -1;
      return;
    }
    const engine::UiSurvey ui = engine::SurveyUi(world_.System<engine::EventSystem>());
    // The advert overlay first: it covers the buttons under it.
    for (const char* name : {"AdvertClose", "NoThanks", "GameOverRestart"}) {
      for (const auto& control : ui.controls) {
        if (control.control->gameObject().name != name) continue;
        if (frame_ % 30 == 0) {
          input.PushFingerDown(0, control.centre);
          lift_at_ = frame_ + 1;
          lift_at_point_ = control.centre;
        }
        return;
      }
    }
    const int step = frame_ % 90;
    const engine::Vec2 start{1300, 500}, pull{-56.5f, 15.1f};
    if (step == 0) input.PushFingerDown(0, start);
    if (step >= 1 && step <= 4) input.PushFingerMove(0, start + pull * static_cast<float>(step));
    if (step == 8) input.PushFingerUp(0, start + pull * 4.0f);
  }

 private:
  engine::World& world_;
  long frame_ = 0;
  long lift_at_ = -1;
  engine::Vec2 lift_at_point_;
};

struct Minute {
  long resident_kib;
  size_t objects;
  double p50_ms, p99_ms;
};

// Samples once a frame, between frames: the time since the last sample is one whole frame.
class SoakProbe : public engine::WorldSystem {
 public:
  explicit SoakProbe(engine::World& world) : world_(world) {}
  void BeginFrame() override {
    const auto now = Clock::now();
    if (started_)
      frame_ms_.push_back(std::chrono::duration<double, std::milli>(now - last_).count());
    started_ = true;
    last_ = now;
    if (frame_ms_.size() < kFramesPerMinute) return;
    std::sort(frame_ms_.begin(), frame_ms_.end());
    minutes.push_back({ResidentKiB(), world_.ObjectCount(), frame_ms_[frame_ms_.size() / 2],
                       frame_ms_[frame_ms_.size() * 99 / 100]});
    const Minute& m = minutes.back();
    std::printf("minute %3zu  resident %7ld KiB  objects %5zu  frame p50 %.3f ms  p99 %.3f ms\n",
                minutes.size(), m.resident_kib, m.objects, m.p50_ms, m.p99_ms);
    std::fflush(stdout);
    frame_ms_.clear();
  }
  std::vector<Minute> minutes;

 private:
  engine::World& world_;
  bool started_ = false;
  Clock::time_point last_;
  std::vector<double> frame_ms_;
};

}  // namespace

int main(int argc, char** argv) {
  const std::string scene = argc > 1 ? argv[1] : "level1";
  const int minutes = argc > 2 ? std::atoi(argv[2]) : 60;
  const bool drawn = argc <= 3 || std::string(argv[3]) != "undrawn";
  if ((scene != "level1" && scene != "level0") || minutes <= kWarmUpMinutes ||
      (argc > 3 && drawn)) {
    std::fprintf(stderr, "usage: fletchmoor_soak [level1|level0] [minutes > %d] [undrawn]\n",
                 kWarmUpMinutes);
    return 2;
  }
  engine::Log::SetQuiet(true);
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("fm-soak-" + std::to_string(::getpid()));
  app::Options options;
  options.headless = true;
  options.frames = minutes * kFramesPerMinute + 1;
  options.scene = scene;
  options.seed = 1;
  options.data_dir = (dir / "data").string();
  if (drawn)
    options.screenshot = (dir / "last.png").string();  // so every frame is drawn, as on screen
  SoakProbe* probe = nullptr;
  app::GameApp game(options, [&](engine::World& world) {
    probe = &world.System<SoakProbe>();
    if (scene == "level1") world.System<SoakPlayer>();
  });
  const auto started = Clock::now();
  const int status = game.Run();  // the probe lives as long as the game's world
  const double wall = std::chrono::duration<double>(Clock::now() - started).count();
  std::vector<Minute> m = probe ? probe->minutes : std::vector<Minute>{};
  std::filesystem::remove_all(dir);
  if (status != 0 || m.size() <= kWarmUpMinutes) {
    std::fprintf(stderr, "soak: the run failed (status %d)\n", status);
    return 1;
  }
  const Minute& base = m[kWarmUpMinutes - 1];
  const Minute& last = m.back();
  size_t most_objects = 0;
  for (const Minute& minute : m) most_objects = std::max(most_objects, minute.objects);
  const double growth =
      static_cast<double>(last.resident_kib - base.resident_kib) / base.resident_kib;
  std::printf(
      "soak %s, %d min of game time: resident %ld -> %ld KiB after minute %d (%+.2f %%), objects "
      "at most %zu "
      "(last %zu), frame p50 %.3f -> %.3f ms, p99 %.3f -> %.3f ms\n",
      scene.c_str(), minutes, base.resident_kib, last.resident_kib, kWarmUpMinutes, growth * 100,
      most_objects, last.objects, base.p50_ms, last.p50_ms, base.p99_ms, last.p99_ms);
  std::printf("speed: %.0f x real time (%s)\n", minutes * 60.0 / wall,
              drawn ? "every frame drawn" : "undrawn");
  return growth < kMostGrowth ? 0 : 1;
}
