// What the main menu shows a player, at the screen shapes phones come in.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/scene/camera.hpp"
#include "engine/scene/sprite_renderer.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_survey.hpp"
#include "shell_scene_fixture.hpp"
#include "support/screen_pixels.hpp"

namespace content {
namespace {
using fixtures::ShellScene;

// The three shapes share a height of 1080 and differ in width: 1440, 1920 and 2520 give 4:3, 16:9
// and 21:9.
struct ScreenShape {
  const char* name;
  engine::Vec2 size;
};
void PrintTo(const ScreenShape& s, std::ostream* out) { *out << s.name; }
const ScreenShape kShapes[] = {{"4_3", {1440, 1080}}, {"16_9", {1920, 1080}}, {"21_9", {2520, 1080}}};

// The comparisons are strict, so boxes that merely share an edge do not overlap: one ending at x =
// 10 is clear of one starting at x = 10.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The named object must be active and have a RectTransform, so callers check that it is shown
// first.
engine::Rect ScreenRectOf(const ShellScene& game, const std::string& name) {
  return game.world->Find(name)->GetComponent<engine::RectTransform>()->ScreenRect();
}

// The box on screen of everything an object draws: its sprites' bounds through the camera.
engine::Rect DrawnBox(engine::World& world, engine::GameObject& object) {
  const engine::Affine2 world_to_pixels = engine::Camera::Main(world)->WorldToPixels();
  constexpr float kFar = std::numeric_limits<float>::max();
  // The box starts inside out, so the first corner sets both ends. If nothing is drawn it stays
  // that way, with min above max, which the archer test checks before using it.
  engine::Rect box{{kFar, kFar}, {-kFar, -kFar}};
  for (engine::SpriteRenderer* renderer : object.GetComponentsInChildren<engine::SpriteRenderer>()) {
    if (!renderer->sprite || !renderer->enabled()) continue;
    engine::Affine2 m = world_to_pixels * renderer->transform().localToWorld();
    // The flip is multiplied in last, so it acts first on each corner. As the pivot has been
    // subtracted by then, the sprite mirrors about its pivot.
    m = m * engine::Affine2::Scale({renderer->flipX ? -1.0f : 1.0f, renderer->flipY ? -1.0f : 1.0f});
    const engine::Rect b = renderer->sprite->Bounds();
    const engine::Vec2 pivot = renderer->sprite->Pivot();
    // All four corners are needed, since a rotated sprite can have any of them as its furthest
    // point on screen.
    for (const engine::Vec2 corner : {b.min, b.max, engine::Vec2{b.min.x, b.max.y}, engine::Vec2{b.max.x, b.min.y}}) {
      const engine::Vec2 p = m.Apply(corner - pivot);
      box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
      box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
  }
  return box;
}

class MenuLook : public ::testing::TestWithParam<ScreenShape> {
 protected:
  // A later launch, as a player comes back to the menu.
  void OpenMenu() {
    game.Restart();
    // Restart builds a new world at 1920 x 1080, so the size is set after it, and before the scene
    // loads so that the menu starts in the tested shape.
    game.world->System<engine::RenderSystem>().SetScreenSize(GetParam().size);
    game.Open("level0");
    game.Frames(30);
  }
  ShellScene game;
};

// The player's menu archer, bow and all, touches none of the menu's buttons.
TEST_P(MenuLook, TheMenuArcherIsClearOfEveryButton) {
  OpenMenu();
  engine::GameObject* archer = game.world->Find("MenuPlayer");
  ASSERT_NE(archer, nullptr);
  const engine::Rect box = DrawnBox(*game.world, *archer);
  ASSERT_LT(box.min.x, box.max.x);
  const auto controls = engine::SurveyUi(game.world->System<engine::EventSystem>()).controls;
  // A short or empty survey would let the loop below pass without testing much.
  ASSERT_GT(controls.size(), 8u);
  for (const engine::VisibleControl& control : controls) {
    EXPECT_FALSE(Overlap(box, control.pixels)) << control.control->gameObject().name << " touches the menu archer";
  }
}

// A share's notice, still showing when a pop-up opens, keeps clear of the pop-up's board.
TEST_P(MenuLook, TheShareNoticeStaysClearOfAnOpenPopUp) {
  OpenMenu();
  struct PopUp {
    const char* opener;
    const char* panel;
  };
  for (const PopUp& p : {PopUp{"Privacy", "Privacy_preferences"}, PopUp{"Settings", "SettingsPanel"},
                         PopUp{"Statistics", "StatisticPanel"}}) {
    // Shared anew for each pop-up, so the notice is still up when the pop-up opens, as the check
    // below requires.
    game.Tap("Share");
    game.Tap(p.opener);
    ASSERT_TRUE(game.Shown("ShareNotice"));
    const std::string board = std::string(p.panel) + "Board";
    ASSERT_TRUE(game.Shown(board)) << p.opener;
    EXPECT_FALSE(Overlap(ScreenRectOf(game, "ShareNotice"), ScreenRectOf(game, board))) << p.opener;
    // Closes the panel directly, so that the next round can tap Share on an uncovered menu.
    game.world->Find(p.panel)->SetActive(false);
    game.Frames(1);
  }
}

// The quit question's shade darkens everything of the menu behind it.
TEST_P(MenuLook, TheQuitQuestionDimsEveryButtonBehindIt) {
  OpenMenu();
  // Surveyed before the quit question opens, so the list holds the menu's own buttons and not
  // those of the question.
  const auto controls = engine::SurveyUi(game.world->System<engine::EventSystem>()).controls;
  const engine::SoftwareRaster before = testsupport::DrawnFrame(*game.world);
  game.input->PushBack();
  game.Frames(2);
  ASSERT_TRUE(game.Shown("ExitPanel"));
  const engine::SoftwareRaster after = testsupport::DrawnFrame(*game.world);
  const engine::Rect board = ScreenRectOf(game, "ExitPanelBoard");
  for (const engine::VisibleControl& control : controls) {
    // A button under the board is covered rather than shaded, so its pixel would say nothing about
    // the shade.
    if (Overlap(control.pixels, board)) continue;
    const int x = static_cast<int>(control.centre.x), y = static_cast<int>(control.centre.y);
    // The centre pixel must lose more than 30 percent of its brightness: one at 0.5 has to fall
    // below 0.35.
    EXPECT_LT(testsupport::Luminance(after.PixelAt(x, y)), 0.7f * testsupport::Luminance(before.PixelAt(x, y)))
        << control.control->gameObject().name << " is not dimmed";
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuLook, ::testing::ValuesIn(kShapes), [](const auto& info) {
  return std::string(info.param.name);
});

}  // namespace
}  // namespace content
