// Scripted taps find their control through the interface when their frame comes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/input/input_script.hpp"
#include "engine/input/touch_summary.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/ui_input_bridge.hpp"
#include "engine/ui/ui_survey.hpp"
#include "ui_test_support.hpp"

namespace engine {
namespace {

using fixtures::TouchSummary;
using fixtures::UiScene;

// Base for the tap tests. A test adds its controls, hands over a script as JSON and then steps
// frames by hand, so it can look at touches and clicks between two chosen frames. Each button
// reports into `clicked` in click order, which lets a test check both which control was hit and
// how often.
struct TapScene : UiScene {
  explicit TapScene(Vec2 screen = {1920, 1080}) : UiScene(screen) {
    input = &world.System<Input>();
    // The result is dropped because only the request matters: the tests expect scripted touches to
    // end up as clicks on the UI.
    world.System<UiInputBridge>();
  }
  Button& AddButton(std::string name, Vec2 position, GameObject* parent = nullptr) {
    Image& face = Box(std::move(name), position, {200, 100}, {1, 1, 1, 1}, parent);
    Button& button = face.gameObject().AddComponent<Button>();
    // The handler keeps `this` and the button's address, so the scene must stay where it is while
    // its buttons can still be clicked. Adding one entry per click means a double click shows up
    // as two entries.
    button.onClick.Add(this, [this, &button] { clicked.push_back(&button); });
    return button;
  }
  void Play(const char* json) {
    auto parsed = InputScript::Parse(json);
    // A failed ASSERT leaves only this method, not the test that called it. The test then runs on
    // without a script, and the parse error printed here is the message to read first.
    ASSERT_TRUE(parsed.script) << parsed.error;
    input->PlayScript(std::move(*parsed.script));
  }
  void Frames(int count) {
    // One tick is one script frame. Frames count from 0, so after `Frames(n)` on a new scene the
    // last frame played is n - 1.
    for (int i = 0; i < count; ++i) world.Tick(1.0f / 60);
  }
  Input* input = nullptr;
  std::vector<Button*> clicked;
};

TEST(ScriptedTap, PressesTheCentreOfTheNamedButtonAndLiftsOneFrameLater) {
  TapScene scene;
  scene.AddButton("Shop", {-500, 0});
  // Positions count from the screen centre with y up, while touches are in pixels with y down: 960
  // + 300 = 1260 and 540 + 200 = 740.
  Button& play = scene.AddButton("Play", {300, -200});  // centre (1260, 740) at 1920 x 1080
  scene.Play(R"([{"frame": 2, "tap": "Play"}])");

  // These two ticks are frames 0 and 1, so an entry for frame 2 must not have touched anything
  // yet. The next tick is its frame.
  scene.Frames(2);
  EXPECT_EQ(TouchSummary(*scene.input), "");
  scene.Frames(1);
  EXPECT_EQ(TouchSummary(*scene.input), "0:began@1260,740");
  // A click needs the lift, so the press alone must leave the list empty.
  EXPECT_TRUE(scene.clicked.empty());
  EXPECT_FALSE(scene.input->scriptFinished()) << "the lift is still to come";
  scene.Frames(1);
  EXPECT_EQ(TouchSummary(*scene.input), "0:ended@1260,740");
  EXPECT_EQ(scene.clicked, std::vector<Button*>{&play});
  EXPECT_TRUE(scene.input->scriptFinished());
  EXPECT_EQ(scene.input->scriptError(), "");
}

// The wait shifts the rest of the script: the entries are 3 - 1 = 2 frames apart, and that gap is
// kept from the frame of the actual press. Pressed at 11, the first tap puts the second at 13 and
// its lift at 14.
TEST(ScriptedTap, AWaitingTapPressesWhenItsControlAppearsAndTheRestOfTheScriptWaitsWithIt) {
  TapScene scene;
  Button& later = scene.AddButton("NoThanks", {0, 0});
  later.gameObject().SetActive(false);
  scene.AddButton("Menu", {-500, 0});
  scene.Play(R"([{"frame": 1, "tap": "NoThanks", "within": 30}, {"frame": 3, "tap": "Menu"}])");

  // Plays frames 0 to 9. The tap has been due since frame 1 but may wait until 1 + 30 = 31, so
  // there is neither a click nor an error.
  scene.Frames(10);
  EXPECT_TRUE(scene.clicked.empty());
  EXPECT_EQ(scene.input->scriptError(), "");
  later.gameObject().SetActive(true);  // shows up at frame 10, holds still at 11: pressed, lifted at 12
  scene.Frames(2);
  EXPECT_TRUE(scene.clicked.empty());
  scene.Frames(1);
  ASSERT_EQ(scene.clicked.size(), 1u);
  EXPECT_EQ(scene.clicked[0], &later);
  scene.Frames(1);  // "Menu" presses two frames after the tap it waited for, not at frame 3
  EXPECT_EQ(scene.clicked.size(), 1u);
  scene.Frames(1);
  EXPECT_EQ(scene.clicked.size(), 2u);
}

TEST(ScriptedTap, AWaitingTapWhoseControlNeverComesFailsAtTheEndOfItsWait) {
  TapScene scene;
  scene.AddButton("Menu", {-500, 0});
  scene.Play(R"([{"frame": 0, "tap": "NoThanks", "within": 5}])");
  // Plays frames 0 to 4, all inside the wait. The next tick is frame 0 + 5 = 5, the last chance,
  // and the error names that frame rather than the frame the entry was written for.
  scene.Frames(5);
  EXPECT_EQ(scene.input->scriptError(), "");
  scene.Frames(1);
  EXPECT_NE(scene.input->scriptError().find("entry 0: no visible button \"NoThanks\" to tap at frame 5"),
            std::string::npos)
      << scene.input->scriptError();
}

// The three buttons share a name and lose their place one by one. Canvas order decides first, so
// both popup buttons beat `low`; within the popup the later sibling wins because it is drawn on
// top.
TEST(ScriptedTap, PicksTheTopMostOfControlsSharingAName) {
  TapScene scene;
  Button& low = scene.AddButton("Close", {-400, 0});
  Canvas& popup = scene.AddCanvas("Popup", 5);
  Button& high = scene.AddButton("Close", {400, 0}, &popup.gameObject());
  Button& high_later = scene.AddButton("Close", {400, 300}, &popup.gameObject());
  scene.Play(R"([{"frame": 0, "tap": "Close"}])");
  scene.Frames(2);
  EXPECT_EQ(scene.clicked, std::vector<Button*>{&high_later});

  high_later.gameObject().SetActive(false);
  // Playing a new script does not restart the frame count. Two frames have passed, so this entry
  // says 2 and the next script says 4; an entry for frame 0 would not describe the coming tick.
  scene.Play(R"([{"frame": 2, "tap": "Close"}])");
  scene.Frames(2);
  // Disabling the canvas takes out both popup buttons at once, which leaves the one on the base
  // canvas.
  popup.SetEnabled(false);
  scene.Play(R"([{"frame": 4, "tap": "Close"}])");
  scene.Frames(2);
  EXPECT_EQ(scene.clicked, (std::vector<Button*>{&high_later, &high, &low}));
}

TEST(ScriptedTap, WorksTogglesAndButtonsHangingOffTheScreen) {
  TapScene scene;
  Image& background = scene.Box("Music", {-300, 0}, {100, 100}, {1, 1, 1, 1});
  Toggle& music = background.gameObject().AddComponent<Toggle>();
  // x from 1860 to 2060 pixels: only its left 60 pixels are on screen.
  Button& edge = scene.AddButton("Edge", {1000, 0});
  scene.Play(R"([{"frame": 0, "tap": "Music"}, {"frame": 2, "tap": "Edge"}])");
  // Frames 0 and 1 press and lift on the toggle, and frame 2 presses the edge button. The second
  // tap can use finger 0 again because the first has already lifted it.
  scene.Frames(3);
  EXPECT_TRUE(music.isOn());
  // The tap aims at the middle of the part in view, (1860 + 1920) / 2 = 1890. The middle of the
  // whole button, 1960, lies outside the screen and could not be pressed.
  EXPECT_EQ(TouchSummary(*scene.input), "0:began@1890,540");
  scene.Frames(1);
  EXPECT_EQ(scene.clicked, std::vector<Button*>{&edge});
}

// The script names a control and no pixels, so it works at another screen size. Here the scale is
// 768 / 1080 = 0.711, which gives 512 + 300 x 0.711 = 725.3 and 384 + 200 x 0.711 = 526.2.
TEST(ScriptedTap, LandsOnTheSameControlOnAFourByThreeScreen) {
  TapScene scene({1024, 768});
  Button& play = scene.AddButton("Play", {300, -200});
  scene.Play(R"([{"frame": 0, "tap": "Play"}])");
  scene.Frames(1);
  // 768 / 1080 pixels per unit from the centre (512, 384).
  EXPECT_EQ(TouchSummary(*scene.input), "0:began@725,526");
  scene.Frames(1);
  EXPECT_EQ(scene.clicked, std::vector<Button*>{&play});
}

// A plain image over the button swallows the press but does not make the button count as hidden.
// The tap is therefore made, nothing is clicked, and the only sign is a warning in the log.
TEST(ScriptedTap, WarnsWhenSomethingDrawnOverTheControlTakesThePress) {
  TapScene scene;
  scene.AddButton("Play", {0, 0});
  scene.Box("Shade", {0, 0}, {1920, 1080}, {0, 0, 0, 0.5f});  // a later sibling, drawn on top
  scene.Play(R"([{"frame": 0, "tap": "Play"}])");
  Log::SetQuiet(true);
  // The count is shared by the whole process, so the test compares it with its value from before
  // the tap. Quiet mode must not stop the counting, and it is switched off again before the
  // checks.
  const int warnings = Log::WarningCount();
  scene.Frames(2);
  Log::SetQuiet(false);
  EXPECT_EQ(Log::WarningCount(), warnings + 1);
  EXPECT_TRUE(scene.clicked.empty());
  EXPECT_EQ(scene.input->scriptError(), "") << "the button is in view, so the tap is made";
}

TEST(ScriptedTap, ACoveringCanvasLeavesOnlyItsOwnControlsAndATapUnderItFailsNamingIt) {
  TapScene scene;
  scene.AddButton("Play", {0, 0});
  Canvas& advert = scene.AddCanvas("Advert", 100);
  // The flag, not the image on the canvas, is what hides the controls below. The shade alone would
  // only lead to the warning of the test above.
  advert.covers = true;
  scene.Box("AdvertShade", {0, 0}, {1920, 1080}, {0, 0, 0, 0.9f}, &advert.gameObject());
  scene.AddButton("AdvertClose", {800, 400}, &advert.gameObject());
  // Drawn above the advert, so not covered by it.
  scene.AddButton("Toast", {-800, 400}, &scene.AddCanvas("Toasts", 200).gameObject());

  // The survey is also what the error text should agree with: the two names listed here come back
  // in the same order in the message below.
  const UiSurvey survey = SurveyUi(scene.world.System<EventSystem>());
  std::vector<std::string> listed;
  for (const VisibleControl& c : survey.controls) listed.push_back(c.control->gameObject().name);
  EXPECT_EQ(listed, (std::vector<std::string>{"AdvertClose", "Toast"}));

  scene.Play(R"([{"frame": 1, "tap": "Play"}])");
  scene.Frames(3);
  EXPECT_EQ(scene.input->scriptError(),
            "input script: entry 0: button \"Play\" is covered by \"Advert\" at frame 1; visible buttons: "
            "\"AdvertClose\", \"Toast\"");
  EXPECT_TRUE(scene.clicked.empty());

  advert.covers = false;  // the same canvas, no longer covering: the button is listed again
  // "Play" is back in the list although the shade is still drawn over it.
  EXPECT_EQ(SurveyUi(scene.world.System<EventSystem>()).controls.size(), 3u);
}

// One way to make the target impossible to tap. `hide` gets the scene, the button and its parent
// group, so a row can act on the level it is about; `name` becomes part of the test's name.
struct HiddenCase {
  const char* name;
  std::function<void(TapScene&, Button& target, GameObject& group)> hide;
};

// gtest finds this through the type's namespace and uses it in failure messages. Without it the
// parameter, which holds a std::function, would be printed as raw bytes.
void PrintTo(const HiddenCase& c, std::ostream* os) {
  *os << c.name;
}

class HiddenButtons : public ::testing::TestWithParam<HiddenCase> {};

// Whatever hides the button, the script must stop at that entry with the same kind of message.
TEST_P(HiddenButtons, CannotBeTappedAndStopTheScriptNamingTheEntryAndWhatIsVisible) {
  TapScene scene;
  GameObject& group = scene.Element("Group", {0, 0}, {1920, 1080}).gameObject();
  Button& target = scene.AddButton("Target", {0, 0}, &group);
  // On a canvas of its own, so hiding the first canvas leaves it in view.
  scene.AddButton("Other", {-600, 300}, &scene.AddCanvas("Side").gameObject());
  GetParam().hide(scene, target, group);
  // The key entry comes first so that the failing tap has index 1, which shows that the message
  // counts entries and not taps. The last entry aims at a button in plain view and must still not
  // be played.
  scene.Play(R"([{"frame": 0, "key": "back"}, {"frame": 1, "tap": "Target"},
                 {"frame": 2, "tap": "Other"}])");
  // Frames 0 to 3 are enough for the third entry to press at 2 and lift at 3, so an empty click
  // list really means that it was dropped.
  scene.Frames(4);

  const std::string error = scene.input->scriptError();
  EXPECT_NE(error.find("entry 1: no visible button \"Target\" to tap at frame 1"),
            std::string::npos)
      << error;
  const size_t list = error.find("; visible buttons: ");
  ASSERT_NE(list, std::string::npos) << error;
  EXPECT_NE(error.find("\"Other\"", list), std::string::npos) << error;
  // The search starts at the list because "Target" also stands earlier in the message, as the name
  // that was asked for.
  EXPECT_EQ(error.find("\"Target\"", list), std::string::npos) << error;
  EXPECT_TRUE(scene.input->scriptFinished());
  EXPECT_TRUE(scene.clicked.empty()) << "nothing after the failed entry is played";
  EXPECT_EQ(TouchSummary(*scene.input), "");
}

// The rows cover the button itself, its parent, its canvas and its group. Each row's name goes
// into the test name, so it has to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, HiddenButtons,
    ::testing::Values(
        HiddenCase{"no_such_name",
                   [](TapScene&, Button& b, GameObject&) { b.gameObject().name = "Renamed"; }},
        HiddenCase{"inactive",
                   [](TapScene&, Button& b, GameObject&) { b.gameObject().SetActive(false); }},
        HiddenCase{"parent_inactive",
                   [](TapScene&, Button&, GameObject& g) { g.SetActive(false); }},
        HiddenCase{"canvas_disabled",
                   [](TapScene& s, Button&, GameObject&) { s.canvas->SetEnabled(false); }},
        HiddenCase{"control_disabled",
                   [](TapScene&, Button& b, GameObject&) { b.SetEnabled(false); }},
        HiddenCase{"not_interactable",
                   [](TapScene&, Button& b, GameObject&) { b.SetInteractable(false); }},
        HiddenCase{"scaled_to_nothing",
                   [](TapScene&, Button& b, GameObject&) {
                     // With x and y at zero the rect has no area left to press, though the button
                     // is still active and enabled.
                     b.transform().SetLocalScale({0, 0, 1});
                   }},
        HiddenCase{"off_screen",
                   [](TapScene&, Button& b, GameObject&) {
                     // The centre moves to 540 + 700 = 1240 pixels down. The button is 100 high,
                     // so its top edge at 1190 is already below the 1080-pixel screen.
                     b.gameObject().GetComponent<RectTransform>()->anchoredPosition = {0, -700};
                   }},
        HiddenCase{"faded_out", [](TapScene&, Button&,
                                   GameObject& g) { g.AddComponent<CanvasGroup>().alpha = 0; }},
        HiddenCase{"presses_pass_through",
                   [](TapScene&, Button&, GameObject& g) {
                     g.AddComponent<CanvasGroup>().blocksRaycasts = false;
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// With nothing to list, the message ends in its own wording instead of an empty list of names.
TEST(ScriptedTap, SaysSoWhenNoButtonIsVisibleAtAll) {
  TapScene scene;
  scene.Play(R"([{"frame": 0, "tap": "Play"}])");
  scene.Frames(1);
  EXPECT_NE(
      scene.input->scriptError().find("entry 0: no visible button \"Play\" to tap at frame 0; "
                                      "no buttons are visible"),
      std::string::npos)
      << scene.input->scriptError();
}

}  // namespace
}  // namespace engine
