// Whole runs of the program in this process, on a small fixture scene with buttons that touch
// the save, the device, the adverts and the scenes, so scripted taps can be seen in the report.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "app/game_app.hpp"
#include "engine/core/world.hpp"
#include "engine/services/services.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/storage/temp_dir.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace app {
namespace {

using engine::GameObject;
using engine::Vec2;
using nlohmann::json;

constexpr const char* kBench = "bench";
constexpr const char* kBenchNext = "bench_next";

// Makes a child of `parent` whose position is an offset from the parent's centre in reference
// units, with y pointing up; the anchors keep their defaults. The pixel boxes expected in
// ReportedInterface rest on this.
GameObject& Element(engine::World& world, GameObject& parent, const char* name, Vec2 position,
                    Vec2 size) {
  GameObject& o = world.CreateObject(name, &parent.transform());
  auto& rect = o.AddComponent<engine::RectTransform>();
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return o;
}

engine::Text& AddText(engine::World& world, GameObject& parent, const char* name, Vec2 position,
                      const char* text) {
  auto& t = Element(world, parent, name, position, {400, 80}).AddComponent<engine::Text>();
  t.text = text;
  return t;
}

// The fixed 300 by 120 size is the one the expected "Buy" boxes are worked out from, so changing
// it means changing those numbers too.
void AddButton(engine::World& world, GameObject& parent, const char* name, Vec2 position,
               std::function<void()> click) {
  GameObject& face = Element(world, parent, name, position, {300, 120});
  face.AddComponent<engine::Image>();
  face.AddComponent<engine::Button>().onClick.Add(&face, std::move(click));
}

GameObject& AddCanvas(engine::World& world) {
  GameObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  return canvas;
}

// The order in which the buttons are added is the order the tests expect, both in the report's
// list and in the message for a missing name. Moving, renaming or inserting one breaks those
// expectations.
void BuildBench(engine::World& world) {
  GameObject& menu = Element(world, AddCanvas(world), "Menu", {0, 0}, {1400, 800});
  menu.AddComponent<engine::Panel>();
  engine::Text& coins = AddText(world, menu, "Coins", {0, 330}, "Coins: 0");
  engine::Services& services = world.System<engine::Services>();
  // The click keeps a reference to the Coins text, which works because both belong to the same
  // scene. The count goes through PlayerPrefs, so the report can show it after the run: from an
  // empty save, two taps store 2.
  AddButton(world, menu, "Buy", {-400, 200}, [&coins] {
    const int bought = engine::PlayerPrefs::GetInt("bought") + 1;
    engine::PlayerPrefs::SetInt("bought", bought);
    coins.text = "Coins: " + std::to_string(bought);
  });
  AddButton(world, menu, "Share", {0, 200}, [&services] {
    services.device().OpenUrl("https://example.com/fletchmoor");
    services.device().SetClipboard("FLETCH-42");
  });
  AddButton(world, menu, "Watch", {400, 200},
            [&services] { services.adverts().ShowRewardedVideo(nullptr); });
  AddButton(world, menu, "Quit", {-400, -200}, [&services] { services.device().Quit(); });
  AddButton(world, menu, "Next", {400, -200}, [&world] { world.LoadScene(kBenchNext); });
}

void BuildBenchNext(engine::World& world) {
  AddText(world, AddCanvas(world), "Title", {0, 0}, "Second");
}

// Handed to GameApp as its installer. It only registers the builders by name; the run picks its
// first scene through Options::scene, and "Next" loads the other.
void InstallBench(engine::World& world) {
  world.scenes().Register(kBench, BuildBench);
  world.scenes().Register(kBenchNext, BuildBenchNext);
}

// The report stays a null value when the run wrote none, and the status stays -1 until the run has
// returned one.
struct Outcome {
  int status = -1;
  std::string messages;  // what the run wrote to stderr
  json report;
};

class ScriptedRun : public ::testing::Test {
 protected:
  // Overwrites the mode, frame count, scene and paths in `options`, so a caller can usefully set
  // only the rest, such as the window size. An empty script leaves the run without scripted input.
  Outcome Run(const std::string& script, int frames, Options options = {}) {
    options.headless = true;
    options.frames = frames;
    options.scene = kBench;
    options.data_dir = dir_.File("data");
    options.report = dir_.File("report.json");
    if (!script.empty()) {
      options.input_script = dir_.File("script.json");
      // The temporary stream closes at the end of this statement, so the script is fully on disk
      // before the program reads it.
      std::ofstream(options.input_script) << script;
    }
    Outcome out;
    ::testing::internal::CaptureStderr();
    // The GameApp is a temporary too: it is destroyed before the captured stderr is collected and
    // the report is opened, so anything it writes while shutting down is included.
    out.status = GameApp(options, InstallBench).Run();
    out.messages = ::testing::internal::GetCapturedStderr();
    std::ifstream report(options.report);
    if (report) out.report = json::parse(report);
    return out;
  }
  // A fresh folder for each test, so the prefs start empty; two Run calls within one test would
  // share the same save.
  engine::fixtures::TempDir dir_;
};

TEST_F(ScriptedRun, TappedButtonsShowTheirEffectsInTheReport) {
  // A tap presses in its own frame and lifts in the next, so taps two frames apart do not overlap.
  const Outcome run = Run(R"([{"frame": 2, "tap": "Buy"}, {"frame": 4, "tap": "Buy"},
                              {"frame": 6, "tap": "Share"}, {"frame": 8, "tap": "Next"}])",
                          20);
  ASSERT_EQ(run.status, 0) << run.messages;
  const json& r = run.report;
  EXPECT_EQ(r["prefs"]["bought"], 2);
  EXPECT_EQ(r["device"]["opened_urls"], json::array({"https://example.com/fletchmoor"}));
  EXPECT_EQ(r["device"]["clipboard"], "FLETCH-42");
  EXPECT_FALSE(r["device"]["quit_requested"].get<bool>());
  // Pressed at frame 8, clicked as it lifts at frame 9; the load happens at that frame's end.
  EXPECT_EQ(r["scene_history"], json::parse(R"([{"frame": 0, "scene": "bench"},
                                                 {"frame": 10, "scene": "bench_next"}])"));
  EXPECT_EQ(r["scene"], kBenchNext);
  EXPECT_EQ(r["ui"]["texts"], json::parse(R"([{"name": "Title", "text": "Second"}])"));
  EXPECT_EQ(r["ui"]["buttons"], json::array());
}

// With no `window` the options keep their default size. `buy` is the expected box in window
// pixels, measured from the top left with y pointing down, unlike the scene's own coordinates.
struct ScreenCase {
  const char* name;
  std::optional<std::pair<int, int>> window;
  json buy;  // the "Buy" button's entry
};

// GoogleTest finds this by argument-dependent lookup and uses it to name the case in its output,
// so it has to stay in the same namespace as the type.
void PrintTo(const ScreenCase& c, std::ostream* os) {
  *os << c.name;
}

class ReportedInterface : public ScriptedRun, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ReportedInterface, ListsOpenPanelsTappableButtonsInPixelsAndTexts) {
  Options options;
  if (const auto& window = GetParam().window) {
    options.window_width = window->first;
    options.window_height = window->second;
    options.window_given = true;
  }
  const Outcome run = Run("", 2, options);
  ASSERT_EQ(run.status, 0) << run.messages;
  const json& ui = run.report["ui"];
  EXPECT_EQ(ui["panels"], json::array({"Menu"}));
  ASSERT_EQ(ui["buttons"].size(), 5u);
  std::vector<std::string> names;
  for (const json& b : ui["buttons"]) names.push_back(b["name"]);
  EXPECT_EQ(names, (std::vector<std::string>{"Buy", "Share", "Watch", "Quit", "Next"}));
  const json& buy = ui["buttons"][0];
  // The tolerance leaves room for rounding in the scaled case, where the box comes to about x
  // 120.89, y 199.11, w 213.33 and h 85.33.
  for (const char* key : {"x", "y", "w", "h"}) {
    EXPECT_NEAR(buy[key].get<double>(), GetParam().buy[key].get<double>(), 0.01) << key;
  }
  EXPECT_EQ(ui["texts"], json::parse(R"([{"name": "Coins", "text": "Coins: 0"}])"));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ReportedInterface,
    ::testing::Values(
        // One reference unit per pixel: the centre (960, 540) less (400, -200) and half the size.
        ScreenCase{"full_hd", std::nullopt, {{"x", 410}, {"y", 280}, {"w", 300}, {"h", 120}}},
        // 768 / 1080 pixels per unit about the centre (512, 384).
        ScreenCase{"window_1024x768",
                   std::pair{1024, 768},
                   {{"x", 512 - 550 * 768.0 / 1080},
                    {"y", 384 - 260 * 768.0 / 1080},
                    {"w", 300 * 768.0 / 1080},
                    {"h", 120 * 768.0 / 1080}}}),
    [](const auto& info) { return std::string(info.param.name); });

// `close_frame` is when the close button is pressed, and `completed` is the number of finished
// videos the report should then count.
struct VideoCase {
  const char* name;
  int close_frame;
  int completed;
};

void PrintTo(const VideoCase& c, std::ostream* os) {
  *os << c.name;
}

class RewardedVideo : public ScriptedRun, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(RewardedVideo, IsWatchedAndClosedByNameAndCounted) {
  // "Watch" clicks at frame 6; the video has played 5 s of real time 300 frames later.
  const std::string script = R"([{"frame": 5, "tap": "Watch"}, {"frame": )" +
                             std::to_string(GetParam().close_frame) + R"(, "tap": "AdvertClose"}])";
  // Five frames beyond the press leave time for the button to lift and the overlay to go before
  // the report is taken.
  const Outcome run = Run(script, GetParam().close_frame + 5);
  ASSERT_EQ(run.status, 0) << run.messages;
  EXPECT_EQ(run.report["adverts"], (json{{"interstitials", 0},
                                         {"rewarded_requested", 1},
                                         {"rewarded_completed", GetParam().completed}}));
  EXPECT_EQ(run.report["ui"]["panels"], json::array({"Menu"})) << "the overlay is closed again";
}

// The run ends at frame 30 with no tap on the close button, so the overlay is still up when the
// report is made.
TEST_F(ScriptedRun, AnAdvertShowingIsAPanelWithItsCloseButtonListed) {
  const Outcome run = Run(R"([{"frame": 5, "tap": "Watch"}])", 30);
  ASSERT_EQ(run.status, 0) << run.messages;
  const json& ui = run.report["ui"];
  EXPECT_EQ(ui["panels"], json::array({"Menu", "AdvertOverlay"}));
  ASSERT_FALSE(ui["buttons"].empty());
  EXPECT_EQ(ui["buttons"].back()["name"], "AdvertClose") << "the top-most, listed last";
}

// At 60 frames a second, 306 is the click at frame 6 plus 300 frames, just enough to count as
// watched; 126 is only 120 frames after it, so the video was requested but not completed.
INSTANTIATE_TEST_SUITE_P(Closes, RewardedVideo,
                         ::testing::Values(VideoCase{"after_five_seconds", 306, 1},
                                           VideoCase{"after_two_seconds", 126, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Entries are numbered from zero, so "entry 1" is the tap on "Sell". The frame that fails still
// finishes, giving 6 frames for 0 to 5, and the report is written despite status 2. The "Buy" at
// frame 7 is never reached, so only the first one counts.
TEST_F(ScriptedRun, ATapOnAMissingNameStopsTheRunWithStatusTwoAfterThatFrame) {
  const Outcome run = Run(
      R"([{"frame": 1, "tap": "Buy"}, {"frame": 5, "tap": "Sell"}, {"frame": 7, "tap": "Buy"}])",
      60);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.messages.find("entry 1: no visible button \"Sell\" to tap at frame 5; visible "
                              "buttons: \"Buy\", \"Share\", \"Watch\", \"Quit\", \"Next\""),
            std::string::npos)
      << run.messages;
  EXPECT_EQ(run.report["frames"], 6);
  EXPECT_EQ(run.report["prefs"]["bought"], 1) << "nothing after the failed tap is played";
}

// The 600 frames are only an upper limit; frames 0 to 11 make the 12 reported.
TEST_F(ScriptedRun, AQuitRequestEndsTheRunAfterThatFrame) {
  const Outcome run = Run(R"([{"frame": 10, "tap": "Quit"}])", 600);
  ASSERT_EQ(run.status, 0) << run.messages;
  EXPECT_EQ(run.report["frames"], 12);  // clicked as it lifts at frame 11
  EXPECT_TRUE(run.report["device"]["quit_requested"].get<bool>());
}

}  // namespace
}  // namespace app
