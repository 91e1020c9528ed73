/*
 * Turns a set of options into one run of the game and an exit status. Setup prepares the script,
 * save lock and window, then the save, the world with its systems and services, and finally the
 * first scene. A headless or windowed loop steps the world through StepFrame, asks RunEnds after
 * each step whether to stop, and leaves the screenshot and report to Finish. The report sections
 * read the shared world, save and timings only when a report is built.
 */
#include "app/game_app.hpp"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/platform.hpp"
#include "app/report_sections.hpp"
#include "app/scene_history.hpp"
#include "app/sdl_window.hpp"
#include "content/game_content.hpp"
#include "engine/audio/audio_device_factory.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_script.hpp"
#include "engine/ui/advert_overlay_view.hpp"
#include "engine/ui/save_notice_view.hpp"
#include "engine/ui/ui_input_bridge.hpp"
#include "engine/scene/render_system.hpp"
#include "engine/scene/screenshot.hpp"
#include "engine/services/desktop_adverts.hpp"
#include "engine/services/fake_device.hpp"
#include "engine/services/fake_web.hpp"
#include "engine/services/services.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/storage/prefs_path.hpp"
#include "engine/storage/save_lock.hpp"

namespace app {
namespace {
// A fixed step ties a headless run's game time to its frame count: 600 frames are 10 s however
// fast they run.
constexpr float kHeadlessFrame = 1.0f / 60.0f;
// A frame longer than this (a stall, a dragged window) is simulated as this long.
constexpr float kLongestFrame = 0.1f;

using Clock = std::chrono::steady_clock;
double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Reads a script no larger than the parser takes; the size is checked before anything is read.
std::string ReadScript(const std::string& path, std::string& text) {
  // An empty return means success, and text is assigned only then. Passing ec turns a missing file
  // into a message instead of an exception.
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return "cannot read input script '" + path + "'";
  if (size > engine::InputScript::kMaxBytes) return engine::InputScript::TooLargeMessage(size);
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot read input script '" + path + "'";
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return "";
}
}  // namespace

GameApp::GameApp(Options options, Installer install_fixtures)
    : options_(std::move(options)), install_fixtures_(std::move(install_fixtures)) {}

// The world goes first, while the window and the installed save still exist. PlayerPrefs then
// drops its pointer before store_, a member, is destroyed after this body, so it is never left
// pointing at a closed save.
GameApp::~GameApp() {
  world_.reset();
  window_.reset();
  engine::PlayerPrefs::Install(nullptr);
}

int GameApp::Run() {
  if (const int status = Setup(); status != 0) return status;
  return options_.headless ? RunHeadless() : RunWindowed();
}

// Returns 0 once the first scene is loaded; 2 for an unusable script, a refused save lock, no
// display or an unknown scene; 1 when the window fails to open for another reason.
int GameApp::Setup() {
  // The music takes longest to make: it is under way while the rest of the start-up runs.
  sound_maker_ = content::MakeSoundsInBackground(!options_.headless);
  if (options_.seed) engine::Random::Seed(*options_.seed);
  std::optional<engine::InputScript> script;
  // Parsed before the lock, window and save, so a bad script ends the run with none of them
  // opened. It is handed to input later, once the world exists.
  if (!options_.input_script.empty()) {
    std::string text;
    if (const std::string error = ReadScript(options_.input_script, text); !error.empty()) {
      std::fprintf(stderr, "fletchmoor: %s\n", error.c_str());
      return 2;
    }
    auto parsed = engine::InputScript::Parse(text);
    if (!parsed.script) {
      std::fprintf(stderr, "fletchmoor: %s\n", parsed.error.c_str());
      return 2;
    }
    script = std::move(parsed.script);
  }
  // Before anything touches the save: a second copy would undo the first one's writes.
  const std::string prefs_path = engine::DefaultPrefsPath(options_.data_dir);
  std::string lock_error;
  lock_ = engine::SaveLock::Acquire(std::filesystem::path(prefs_path).parent_path().string(), lock_error);
  if (!lock_error.empty()) {
    std::fprintf(stderr, "fletchmoor: %s\n", lock_error.c_str());
    return 2;
  }
  // Comes before the store is opened, so a failed window leaves the save unopened. Headless runs
  // keep window_ null.
  if (!options_.headless) {
    SdlWindow::OpenError error;
    window_ = SdlWindow::Open(options_.window_width, options_.window_height, options_.fullscreen, error);
    if (!window_ && error.no_display) {
      std::fprintf(stderr,
                   "fletchmoor: no display was found (%s); the game needs a desktop session to "
                   "open its window, or runs without one with --headless --frames N\n",
                   error.message.c_str());
      return 2;
    }
    if (!window_) {
      std::fprintf(stderr, "fletchmoor: %s (try --headless --frames N)\n", error.message.c_str());
      return 1;
    }
  }

  store_ = engine::PrefsStore::Open(prefs_path);
  engine::PlayerPrefs::Install(store_.get());
  world_ = std::make_unique<engine::World>();
  world_->System<engine::AudioSystem>().SetDevice(engine::CreateAudioDevice(options_.headless));
  engine::RenderSystem& render = world_->System<engine::RenderSystem>();  // draws from frame 0
  // Nobody sees a headless run's frames unless it writes a screenshot; the share picture and
  // the report build the list they read when they need it.
  render.SetDrawEveryFrame(!options_.headless || !options_.screenshot.empty());
  engine::Input& input = world_->System<engine::Input>();
  if (options_.headless && options_.window_given) {
    render.SetScreenSize({static_cast<float>(options_.window_width),
                          static_cast<float>(options_.window_height)});
    input.SetScreenSize(options_.window_width, options_.window_height);
  }
  world_->System<engine::UiInputBridge>();
  world_->System<engine::SaveNoticeView>();
  InstallServices();  // after the bridge: the advert overlay reads the presses it routed
  world_->System<SceneHistory>();  // before the first scene loads
  if (script) input.PlayScript(std::move(*script));
  content::Install(*world_, {.switches_url = options_.switches_url, .spawned = options_.spawned});
  // Fixtures go in after the game's content and before the first scene, so systems they add are
  // present when it loads.
  if (install_fixtures_) install_fixtures_(*world_);
  AddReportSections();

  const std::string scene = options_.scene.empty() ? content::kFirstScene : options_.scene;
  if (!world_->scenes().Find(scene)) {
    std::fprintf(stderr, "fletchmoor: unknown scene '%s'\n", scene.c_str());
    return 2;
  }
  world_->LoadSceneNow(scene);
  return 0;
}

void GameApp::InstallServices() {
  auto& services = world_->System<engine::Services>();
  if (options_.headless) {
    // The test bench: the device only records, and the web is a phone without a connection.
    services.SetDevice(std::make_unique<engine::FakeDevice>(
        engine::WithOverrides(engine::LocaleFromEnvironment(), options_.region, options_.lang)));
    services.SetWeb(std::make_unique<engine::FakeWeb>(/*offline=*/true));
  } else {
    services.SetDevice(CreatePlatformDevice(options_.region, options_.lang));
    services.SetWeb(CreatePlatformWeb());
  }
  // The overlay works headless too, so scripts can watch a video and close it by name.
  auto desktop = std::make_unique<engine::DesktopAdverts>();
  // The overlay gets the inner adverts before the counting wrapper takes ownership of them. Moving
  // the unique_ptr leaves the object at the same address.
  world_->System<engine::AdvertOverlayView>().Show(*desktop);
  auto adverts = std::make_unique<engine::CountingAdverts>(std::move(desktop));
  adverts->Initialize();  // so no request is ever refused for want of it
  adverts_ = adverts.get();
  services.SetAdverts(std::move(adverts));
}

// Sections are callbacks run when a report is built, so they show the state at that moment. Those
// using store_ and adverts_ need both to be alive then.
void GameApp::AddReportSections() {
  for (auto& section : content::ReportSections()) report_.Add({section.name, section.build});
  report_.Add({"render", [this](engine::World& w) {
                 engine::RenderSystem& system = w.System<engine::RenderSystem>();
                 system.EnsureDrawn();
                 const auto& stats = system.stats();
                 nlohmann::json render = frame_stats_.Summary();
                 render["draw_commands"] = stats.draw_commands;
                 render["vertices"] = stats.vertices;
                 render["frames_drawn"] = stats.frames;
                 render["font"] = system.text().FontPath();
                 return render;
               }});
  report_.Add({"prefs", [this](engine::World&) { return PrefsReport(*store_); }});
  report_.Add({"scene_history",
               [](engine::World& w) { return SceneHistoryReport(w.System<SceneHistory>()); }});
  report_.Add({"ui", UiReport});
  report_.Add({"adverts", [this](engine::World&) { return AdvertsReport(adverts_->counts()); }});
  report_.Add({"device",
               [](engine::World& w) { return DeviceReport(w.System<engine::Services>().device()); }});
}

// backend_seconds is the time the previous frame spent in Present, as this frame has not been
// presented yet; headless runs pass 0.
void GameApp::StepFrame(float real_dt, double backend_seconds) {
  const auto started = Clock::now();
  world_->Tick(real_dt);
  const double tick = SecondsSince(started);
  const double build = world_->System<engine::RenderSystem>().stats().last_build_seconds;
  // The tick includes building the draw list, so that part is moved from simulation to rendering:
  // a 5 ms tick with a 2 ms build, after a 3 ms Present, records 3 ms and 5 ms.
  frame_stats_.Record(tick - build, build + backend_seconds);
}

// Asked after a step, so the frame in which a script fails or a quit is requested still counts.
// The script error is checked first and makes Finish return 2; a quit request leaves the status
// alone.
bool GameApp::RunEnds() {
  const std::string error = world_->System<engine::Input>().scriptError();
  if (!error.empty()) {
    std::fprintf(stderr, "fletchmoor: %s\n", error.c_str());
    script_failed_ = true;
    return true;
  }
  return world_->System<engine::Services>().device().QuitRequested();
}

int GameApp::RunHeadless() {
  // A limit of 0 steps nothing here and goes straight to Finish, whereas the windowed loop takes 0
  // as no limit.
  for (int frame = 0; frame < options_.frames; ++frame) {
    StepFrame(kHeadlessFrame, 0);
    if (RunEnds()) break;
  }
  return Finish();
}

int GameApp::RunWindowed() {
  engine::Input& input = world_->System<engine::Input>();
  engine::RenderSystem& render = world_->System<engine::RenderSystem>();
  auto last = Clock::now();
  double backend_seconds = 0;
  int frame = 0;
  // The frame callback holds last, backend_seconds and frame by reference. That carries them from
  // one frame to the next, and this function's stack must stay alive as long as frames run.
  RunFrameLoop({.frame =
                    [&, this] {
                      if (options_.frames != 0 && frame >= options_.frames) return false;
                      if (!window_->PumpEvents(input)) return false;
                      render.SetScreenSize(window_->DrawableSize());
                      const auto now = Clock::now();
                      // A gap of 0.25 s becomes a 0.1 s step, so the game slows for a moment
                      // instead of jumping ahead.
                      const float dt = std::min(static_cast<float>(std::chrono::duration<double>(now - last).count()),
                                                kLongestFrame);
                      last = now;
                      // last was first set before the loop began, so the first gap is not a real
                      // frame time and the fixed step is used instead.
                      StepFrame(frame == 0 ? kHeadlessFrame : dt, backend_seconds);
                      const auto draw_started = Clock::now();
                      window_->Present(render);
                      backend_seconds = SecondsSince(draw_started);
                      ++frame;
                      return !RunEnds();
                    },
                .report = [this] { return report_.Build(*world_, store_->path()).dump(); }});
  return Finish();
}

int GameApp::Finish() {
  // The outputs are still written after a failed script: they show what was on screen.
  int status = 0;
  if (!options_.screenshot.empty()) {
    const std::string error = engine::WriteScreenshot(world_->System<engine::RenderSystem>(), options_.screenshot);
    if (!error.empty()) {
      std::fprintf(stderr, "fletchmoor: %s\n", error.c_str());
      status = 1;
    }
  }
  if (!options_.report.empty()) {
    const std::string error = report_.Write(options_.report, *world_, store_->path());
    if (!error.empty()) {
      std::fprintf(stderr, "fletchmoor: %s\n", error.c_str());
      status = 1;
    }
  }
  // A failed script outranks a failed output: with both, the status is 2, not 1.
  return script_failed_ ? 2 : status;
}

}  // namespace app
