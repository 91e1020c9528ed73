/*
 * Feeds finger events into the input system of a battlefield and checks whether they end as a shot
 * arrow, a button click or nothing. The fixture builds a button and the player's archer, Drag
 * plays one touch from press to lift with frames in between, and the tests read the arrow count,
 * the click count and the weapon controller's state.
 */
#include <gtest/gtest.h>

#include "content/templates/arrow_templates.hpp"
#include "content/templates/player_archer.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_input_bridge.hpp"
#include "game/battle/PlayerWeaponController.hpp"
#include "game/battle/battle_fixture.hpp"
#include "game/gear/Player_statistics.hpp"

namespace game {
namespace {
using engine::Vec2;

// The player's archer on a battlefield with a pause-like button in the top-left corner
// (pixels 40..240 across and down).
class TouchControl : public ::testing::Test {
 protected:
  TouchControl() {
    input = &f.world.System<engine::Input>();
    f.world.System<engine::UiInputBridge>();
    engine::GameObject& canvas = f.world.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& button = f.world.CreateObject("pause", &canvas.transform());
    auto& rect = button.AddComponent<engine::RectTransform>();
    // Anchored and pivoted at the top-left corner, with UI y pointing up: hence -40 to go down,
    // and (140, 140) in touch pixels is the button's centre.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 1};
    rect.anchoredPosition = {40, -40};
    rect.sizeDelta = {200, 200};
    button.AddComponent<engine::Image>();
    button.AddComponent<engine::Button>().onClick.Add(this, [this] { ++clicks; });
    f.world.Instantiate([](engine::World& w) -> engine::GameObject& {
      return content::BuildPlayerArcher(w, {content::ArrowTemplates(), content::PowerArrowTemplates()});
    });
    f.Run(1);
    controller = f.world.FindObjectOfType<PlayerWeaponController>();
    // The counters are static and outlive a test, so they are cleared after the set-up frame.
    Player_statistics::ResetStatistics();
  }
  // Finger 0 goes down at `from`, moves to `to` over a few frames and lifts there.
  void Drag(Vec2 from, Vec2 to) {
    input->PushFingerDown(0, from);
    f.Run(1);
    // The moves stop at 1/4, 2/4, 3/4 and the end of the path, with a frame after each so the game
    // sees a drag and not a jump.
    for (int i = 1; i <= 4; ++i) {
      input->PushFingerMove(0, Vec2::Lerp(from, to, i / 4.0f));
      f.Run(1);
    }
    input->PushFingerUp(0, to);
    f.Run(2);
  }

  fixtures::BattleFixture f;
  engine::Input* input = nullptr;
  PlayerWeaponController* controller = nullptr;
  int clicks = 0;
};

TEST_F(TouchControl, ADragOnTheBattlefieldShootsOneArrow) {
  Drag({1000, 500}, {865, 549});
  EXPECT_EQ(Player_statistics::arrows_count, 1);
  EXPECT_FALSE(controller->isAiming);
  EXPECT_EQ(controller->f_id, -1);
}

TEST_F(TouchControl, APressThatBeganOnAButtonNeverAims) {
  Drag({140, 140}, {700, 600});  // slides off the button onto the battlefield
  EXPECT_EQ(Player_statistics::arrows_count, 0);
  EXPECT_EQ(clicks, 0);  // lifted outside the button
  Drag({140, 140}, {150, 150});
  // This click shows that the button works, so the 0 above is down to where the finger lifted.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Player_statistics::arrows_count, 0);
}

TEST_F(TouchControl, NoAimingWhileFrozenOrDuringAWeaponChange) {
  controller->Freeze();
  Drag({1000, 500}, {865, 549});
  // Unfreezing first leaves the weapon-change flag as the one thing under test in the second drag.
  controller->UnFreeze();
  controller->can_change_weapon_type = false;
  Drag({1000, 500}, {865, 549});
  EXPECT_EQ(Player_statistics::arrows_count, 0);
}

}  // namespace
}  // namespace game
