#pragma once
// Runs the game: opens the save, installs the content, loads the first scene and steps frames,
// headless or in a window.
#include <functional>
#include <memory>

#include "app/frame_stats.hpp"
#include "app/options.hpp"
#include "app/report.hpp"
#include "engine/core/background_task.hpp"
#include "engine/core/world.hpp"
#include "engine/services/counting_adverts.hpp"
#include "engine/storage/prefs_store.hpp"
#include "engine/storage/save_lock.hpp"

namespace app {

class SdlWindow;

class GameApp {
 public:
  // Runs after the game's content is installed and before the first scene loads; tests add
  // fixture scenes with it.
  using Installer = std::function<void(engine::World&)>;

  explicit GameApp(Options options, Installer install_fixtures = {});
  ~GameApp();
  // The process exit status: 0, 1 when an output file cannot be written, 2 for bad input.
  int Run();

 private:
  int Setup();
  void InstallServices();
  int RunHeadless();
  int RunWindowed();
  void StepFrame(float real_dt, double backend_seconds);
  // After a frame: a failed script or a quit request ends the run.
  bool RunEnds();
  void AddReportSections();
  int Finish();

  Options options_;
  Installer install_fixtures_;
  std::unique_ptr<engine::SaveLock> lock_;  // outlives the store
  std::unique_ptr<engine::PrefsStore> store_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<SdlWindow> window_;
  RunReport report_;
  FrameStats frame_stats_;
  engine::CountingAdverts* adverts_ = nullptr;  // owned by the world's services
  bool script_failed_ = false;
  // A window's run makes every sound ahead of use; a headless one only the music.
  engine::BackgroundTask sound_maker_;
};

}  // namespace app
