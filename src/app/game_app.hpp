#pragma once
// Runs the game: opens the save, installs the content, loads the first scene and steps frames,
// headless or in a window.
#include <memory>

#include "app/options.hpp"
#include "app/report.hpp"
#include "engine/core/world.hpp"
#include "engine/storage/prefs_store.hpp"

namespace app {

class GameApp {
 public:
  explicit GameApp(Options options);
  ~GameApp();
  // The process exit status: 0, or 2 for a bad command line value.
  int Run();

 private:
  int RunHeadless();
  int Finish();

  Options options_;
  std::unique_ptr<engine::PrefsStore> store_;
  std::unique_ptr<engine::World> world_;
  RunReport report_;
};

}  // namespace app
