#pragma once
// Runs the game: opens the save, installs the content, loads the first scene and steps frames,
// headless or in a window.
#include <memory>

#include "app/frame_stats.hpp"
#include "app/options.hpp"
#include "app/report.hpp"
#include "engine/core/world.hpp"
#include "engine/storage/prefs_store.hpp"

namespace app {

class SdlWindow;

class GameApp {
 public:
  explicit GameApp(Options options);
  ~GameApp();
  // The process exit status: 0, 1 when an output file cannot be written, 2 for bad input.
  int Run();

 private:
  int Setup();
  void InstallServices();
  int RunHeadless();
  int RunWindowed();
  void StepFrame(float real_dt, double backend_seconds);
  int Finish();

  Options options_;
  std::unique_ptr<engine::PrefsStore> store_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<SdlWindow> window_;
  RunReport report_;
  FrameStats frame_stats_;
};

}  // namespace app
