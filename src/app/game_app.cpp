#include "app/game_app.hpp"

#include <cstdio>

#include "content/game_content.hpp"
#include "engine/core/random.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/storage/prefs_path.hpp"

namespace app {
namespace {
constexpr float kHeadlessFrame = 1.0f / 60.0f;
}  // namespace

GameApp::GameApp(Options options) : options_(std::move(options)) {}

GameApp::~GameApp() {
  world_.reset();
  engine::PlayerPrefs::Install(nullptr);
}

int GameApp::Run() {
  if (options_.seed) engine::Random::Seed(*options_.seed);
  store_ = engine::PrefsStore::Open(engine::DefaultPrefsPath(options_.data_dir));
  engine::PlayerPrefs::Install(store_.get());
  world_ = std::make_unique<engine::World>();
  content::Install(*world_);
  for (auto& section : content::ReportSections()) report_.Add({section.name, section.build});

  const std::string scene = options_.scene.empty() ? content::kFirstScene : options_.scene;
  if (!world_->scenes().Find(scene)) {
    std::fprintf(stderr, "fletchmoor: unknown scene '%s'\n", scene.c_str());
    return 2;
  }
  world_->LoadSceneNow(scene);
  return RunHeadless();
}

int GameApp::RunHeadless() {
  for (int frame = 0; frame < options_.frames; ++frame) world_->Tick(kHeadlessFrame);
  return Finish();
}

int GameApp::Finish() {
  if (!options_.report.empty()) {
    const std::string error = report_.Write(options_.report, *world_, store_->path());
    if (!error.empty()) {
      std::fprintf(stderr, "fletchmoor: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace app
