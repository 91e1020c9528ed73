#include <gtest/gtest.h>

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
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60); ++i) {
      adverts.Update(1.0f / 60);
      world.Tick(1.0f / 60);
    }
  }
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
  Seconds(0.6f);
  TapClose();
  EXPECT_FALSE(adverts.IsShowing());
}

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
  const Color over_white = Color::Lerp({1, 1, 1, 1}, {shade.r, shade.g, shade.b, 1}, shade.a);
  struct Case {
    const char* text;
    Color behind;
  };
  for (const Case& c : {Case{"AdvertTitle", over_white}, Case{"AdvertCountdown", over_white},
                        Case{"AdvertCloseLabel", colour(AdvertOverlayView::kCloseButton)}}) {
    EXPECT_GE(testsupport::ContrastRatio(colour(c.text), c.behind), 4.5f) << c.text;
  }
}

}  // namespace
}  // namespace engine
