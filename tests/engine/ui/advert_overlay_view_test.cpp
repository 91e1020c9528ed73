/*
 * Drives the desktop advert overlay through a real world: adverts are shown, time is stepped in
 * frames of 1/60 s, and taps go in through Input as a finger's would. The fixture owns both the
 * world and the advert service, and the view is pointed at the service before it is initialised.
 * The tests then check three things: what the reward callback reports, how the scene underneath is
 * frozen and released, and whether the overlay's texts can be read.
 */
#include <gtest/gtest.h>

#include "engine/core/component.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_script.hpp"
#include "engine/scene/render_system.hpp"
#include "engine/services/desktop_adverts.hpp"
#include "engine/ui/advert_overlay_view.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_input_bridge.hpp"
#include "support/screen_pixels.hpp"

namespace engine {
namespace {

// The overlay's close button sits in the top-right corner of a 1920 x 1080 screen.
constexpr Vec2 kCloseButton{1790, 110};

class AdvertOverlay : public ::testing::Test {
 protected:
  AdvertOverlay() {
    world.System<RenderSystem>();
    input = &world.System<Input>();
    world.System<UiInputBridge>();
    world.System<AdvertOverlayView>().Show(adverts);
    adverts.Initialize();
  }
  // Steps the adverts and then the world, frame by frame; Seconds(0.5f) is 30 frames. The adverts
  // get the plain 1/60 s whatever the world's time scale, so a countdown goes on while the game is
  // paused.
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60); ++i) {
      adverts.Update(1.0f / 60);
      world.Tick(1.0f / 60);
    }
  }
  // The press and the lift go in on separate ticks, and one more tick passes before the caller
  // checks the outcome. The adverts are not updated here, so a tap adds nothing to the countdown.
  void TapClose() {
    input->PushFingerDown(0, kCloseButton);
    world.Tick(1.0f / 60);
    input->PushFingerUp(0, kCloseButton);
    world.Tick(1.0f / 60);
    world.Tick(1.0f / 60);
  }

  World world;
  DesktopAdverts adverts;
  Input* input = nullptr;
};

TEST_F(AdvertOverlay, ClosingARewardedVideoEarlyReportsNotCompleted) {
  // Empty until the callback runs, which tells "not called yet" apart from "called with false".
  std::optional<bool> completed;
  adverts.ShowRewardedVideo([&](bool done, std::string) { completed = done; });
  Seconds(2);
  ASSERT_NE(world.Find("AdvertOverlay"), nullptr);
  TapClose();
  ASSERT_TRUE(completed.has_value());
  EXPECT_FALSE(*completed);
  EXPECT_FALSE(adverts.IsShowing());
  EXPECT_EQ(world.Find("AdvertOverlay"), nullptr);  // hidden again
}

TEST_F(AdvertOverlay, AWatchedVideoIsCompletedAndTheGamePausedDoesNotStopTheCountdown) {
  std::optional<bool> completed;
  world.time().timeScale = 0;
  adverts.ShowRewardedVideo([&](bool done, std::string) { completed = done; });
  Seconds(5.2f);
  TapClose();
  ASSERT_TRUE(completed.has_value());
  EXPECT_TRUE(*completed);
}

TEST_F(AdvertOverlay, AScriptWatchesAVideoToTheEndAndClosesItByName) {
  std::optional<bool> completed;
  adverts.ShowRewardedVideo([&](bool done, std::string) { completed = done; });
  auto script = InputScript::Parse(R"([{"frame": 300, "tap": "AdvertClose"}])");
  ASSERT_TRUE(script.script) << script.error;
  input->PlayScript(std::move(*script.script));
  Seconds(5.05f);  // frames 0 to 302: the tap lands when 5 s have passed
  EXPECT_EQ(input->scriptError(), "");
  ASSERT_TRUE(completed.has_value());
  EXPECT_TRUE(*completed);
}

TEST_F(AdvertOverlay, AnInterstitialIgnoresItsCloseButtonForTheFirstSecond) {
  adverts.ShowInterstitial();
  Seconds(0.5f);
  TapClose();
  EXPECT_TRUE(adverts.IsShowing());
  // The refused tap came after 30 advert updates; these 36 bring the total to 66, or 1.1 s, just
  // past the second in which closing is ignored.
  Seconds(0.6f);
  TapClose();
  EXPECT_FALSE(adverts.IsShowing());
}

// What the scene under the overlay lives through: its fixed steps, a delayed call, and the input
// it is handed.
class SceneUnder : public Component {
 public:
  void Start() override { Invoke("Due", kDue, [this] { due = true; }); }
  void FixedUpdate() override { ++fixed_steps; }
  void Update() override {
    // Adds up the touches seen frame by frame, so a finger held for several frames counts several
    // times; the test relies on the sum staying 0.
    touches_seen += world().System<Input>().touchCount();
    backs_seen += world().System<Input>().backKeyPressed() ? 1 : 0;
  }

  static constexpr float kDue = 0.5f;
  int fixed_steps = 0;
  int touches_seen = 0;
  int backs_seen = 0;
  bool due = false;
};

struct ScaleCase {
  const char* name;
  float scale;  // what the game had set when the advert came
};

// Takes WithParamInterface because AdvertOverlay already derives from Test; TestWithParam would
// bring in a second Test base. The scene member is initialised after the base fixture, so the
// world it is created in is ready.
class FrozenUnderAnAdvert : public AdvertOverlay, public ::testing::WithParamInterface<ScaleCase> {
 protected:
  SceneUnder& scene = world.CreateObject("Scene").AddComponent<SceneUnder>();
};

TEST_P(FrozenUnderAnAdvert, StandsStillHearsNothingAndGoesOnAtItsOwnScale) {
  world.time().timeScale = GetParam().scale;
  world.Tick(1.0f / 60);
  adverts.ShowInterstitial();
  const float before = world.time().time;
  const int steps = scene.fixed_steps;
  // Together with the 0.1 s below this is 1.6 s of frames, far beyond kDue, so a delayed call that
  // still ran would show up.
  Seconds(1.5f);
  input->PushFingerDown(1, {400, 600});  // on the field, not the close button
  input->PushBack();
  Seconds(0.1f);

  EXPECT_EQ(world.time().time, before);
  EXPECT_EQ(world.time().scale(), 0);
  EXPECT_EQ(world.time().timeScale, GetParam().scale) << "the game's own scale is kept";
  EXPECT_EQ(scene.fixed_steps, steps);
  EXPECT_FALSE(scene.due);
  EXPECT_EQ(scene.touches_seen, 0);
  EXPECT_EQ(scene.backs_seen, 0);

  // Lifts the stray finger first, so that finger 0 is the one finger down when the close button is
  // tapped.
  input->PushFingerUp(1, {400, 600});
  TapClose();
  ASSERT_FALSE(adverts.IsShowing());
  // scale() is the rate in force, 0 under the advert, while timeScale holds what the game asked
  // for; closing brings the two together again.
  EXPECT_EQ(world.time().scale(), GetParam().scale);
  Seconds(1.0f);
  EXPECT_NEAR(world.time().time - before, 1.0f * GetParam().scale, 0.05f);
  // After one second the 0.2 scale has moved the clock by about 0.2 s, short of the 0.5 s delay,
  // and the paused case by nothing, so the call is due at scale 1 alone.
  EXPECT_EQ(scene.due, GetParam().scale >= 1) << "the delayed call runs on the game's own clock";
  input->PushBack();
  Seconds(0.05f);
  EXPECT_EQ(scene.backs_seen, 1);
}

INSTANTIATE_TEST_SUITE_P(Scales, FrozenUnderAnAdvert,
                         ::testing::Values(ScaleCase{"playing", 1.0f}, ScaleCase{"slow_motion", 0.2f},
                                           ScaleCase{"paused", 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every text of the overlay reads against what is behind it, even with a white screen under the
// shade: a contrast of at least 4.5, as body text needs.
TEST_F(AdvertOverlay, ItsTextsReadAgainstTheShadeAndTheCloseButton) {
  adverts.ShowRewardedVideo([](bool, std::string) {});
  Seconds(1);
  const auto colour = [&](const char* name) {
    GameObject* object = world.Find(name);
    if (!object) return Color{1, 0, 1, 1};
    if (const auto* text = object->GetComponent<Text>()) return text->color;
    return object->GetComponent<Image>()->color;
  };
  const Color shade = colour("AdvertShade");
  // Works out the colour seen when the shade lies over pure white, by moving from white to the
  // opaque shade by its alpha. A black shade of alpha 0.8, for instance, would leave a grey of
  // 0.2.
  const Color over_white = Color::Lerp({1, 1, 1, 1}, {shade.r, shade.g, shade.b, 1}, shade.a);
  struct Case {
    const char* text;
    Color behind;
  };
  // The close label sits on the button, so it is measured against the button's colour and not
  // against the shade.
  for (const Case& c : {Case{"AdvertTitle", over_white}, Case{"AdvertCountdown", over_white},
                        Case{"AdvertCloseLabel", colour(AdvertOverlayView::kCloseButton)}}) {
    EXPECT_GE(testsupport::ContrastRatio(colour(c.text), c.behind), 4.5f) << c.text;
  }
}

}  // namespace
}  // namespace engine
