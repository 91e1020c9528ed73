/*
 * Checks the aiming help: a row of dots along the predicted flight and a guide line that follows
 * the finger. `Make` picks the help setting and builds the component, then each test calls
 * `ShowAimingTip` with a finger position, a pull length, a direction and a start point. Setting 1
 * shows dots, 2 shows the line and 0 shows neither until a bonus turns the dots on.
 */
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/physics/layers.hpp"
#include "engine/scene/sprite_renderer.hpp"
#include "game/battle/AimTips.hpp"
#include "game/battle/battle_fixture.hpp"
#include "game/state/GlobalVariables.hpp"

namespace game {
namespace {
using engine::Vec2;

// Aiming help on an empty field; dots are plain objects so the test can count them.
class AimTipsTest : public ::testing::Test {
 protected:
  void Make(int setting) {
    // The setting is a static shared by all tests in the process, so it is set before the
    // component exists and put back to 1 by the destructor.
    GlobalVariables::aiming_tip = setting;
    tips = &f.world.CreateObject("AimTips").AddComponent<AimTips>();
    tips->TrajectoryPointPrefeb = [](engine::World& w) -> engine::GameObject& { return w.CreateObject("dot"); };
    tips->TrajectoryPointPrefeb_red = [](engine::World& w) -> engine::GameObject& { return w.CreateObject("red"); };
    tips->line_rnd = &f.world.CreateObject("line").AddComponent<engine::LineRenderer>();
    // Runs a frame only after the dot factories and the line are in place, so the component's
    // first frame already finds them.
    f.Run(1);
  }
  ~AimTipsTest() override { GlobalVariables::aiming_tip = 1; }

  fixtures::BattleFixture f;
  AimTips* tips = nullptr;
};

// The limit is strict: a pull of exactly 4.2 shows nothing, while 4.3 shows all 7 dots.
TEST_F(AimTipsTest, DotsAppearOnlyForPullsLongerThan4Point2) {
  Make(1);
  tips->ShowAimingTip({0, 0}, 4.2f, {1, 0}, {-10, 0});
  EXPECT_EQ(tips->VisibleDotCount(), 0);
  tips->ShowAimingTip({0, 0}, 4.3f, {1, 0}, {-10, 0});
  EXPECT_EQ(tips->VisibleDotCount(), 7);
  // The first dot is 0.1 s into a flight at 4.3^2 x 142 / 202.
  const float speed = 4.3f * 4.3f * 142 / 202;
  // The speed is 18.49 x 142 / 202 = 13.0, so after 0.1 s the dot is at -10 + 1.3 = -8.7 and has
  // fallen 0.049.
  EXPECT_NEAR(tips->trajectoryPoints[0]->transform().position().x, -10 + speed * 0.1f, 1e-3);
  EXPECT_NEAR(tips->trajectoryPoints[0]->transform().position().y, -0.5f * 9.81f * 0.01f, 1e-3);
}

TEST_F(AimTipsTest, ThePathStopsAtTheFirstObstacleButPassesShields) {
  Make(1);
  // Level shot from x = 0 at 6^2 x 142 / 202 = 25.3 units/s: dot k is at x = 25.3 (0.1 + 0.05 k).
  const float speed = 36 * 142.0f / 202;
  // Puts the wall right on dot 3, at 25.3 x 0.25 = 6.3. Dots 0 to 2, at about 2.5, 3.8 and 5.1,
  // come before it, which makes the 3 visible ones.
  const float dot3 = speed * (0.1f + 0.15f);
  auto& wall = f.Box("wall", "Ground", {dot3, 0}, {0.5f, 20});
  f.Run(1);
  tips->ShowAimingTip({0, 0}, 6, {1, 0}, {0, 0});
  EXPECT_EQ(tips->VisibleDotCount(), 3);
  wall.gameObject().layer = engine::Layers::NameToLayer("Shield");
  tips->ShowAimingTip({0, 0}, 6, {1, 0.0001f}, {0, 0});  // a new path: it is drawn again
  EXPECT_EQ(tips->VisibleDotCount(), 7);
}

TEST_F(AimTipsTest, SettingZeroDrawsNothingUntilABonusTurnsTheDotsOn) {
  Make(0);
  tips->ShowAimingTip({0, 0}, 6, {1, 0}, {0, 0});
  EXPECT_EQ(tips->VisibleDotCount(), 0);
  EXPECT_FALSE(tips->is_line_active);
  // The bonus adds to the usual number, 7 + 8 = 15, and shows dots in spite of setting 0. Ending
  // it must undo both.
  tips->BonusTrajectory_Activate(8);
  EXPECT_EQ(tips->numOfTrajectoryPoints, 15);
  tips->ShowAimingTip({0, 0}, 6, {1, 0}, {0, 0});
  EXPECT_EQ(tips->VisibleDotCount(), 15);
  tips->BonusTrajectory_Dectivate();
  EXPECT_EQ(tips->numOfTrajectoryPoints, 7);
  EXPECT_FALSE(tips->show_trajectory);
}

TEST_F(AimTipsTest, TheGuideLineFollowsTheFingerThinsWithThePullAndGoesOnRelease) {
  Make(2);
  EXPECT_EQ(tips->line_rnd->sortingLayerName, "Backgrond");
  tips->ShowAimingTip({1, 1}, 0.5f, {1, 0}, {0, 0});
  // The first call fixes where the line starts. Later calls move only its other end, so point 0
  // stays at (1, 1).
  tips->ShowAimingTip({3, 2}, 6, {1, 0}, {0, 0});
  EXPECT_EQ(tips->line_rnd->GetPosition(0), (engine::Vec3{1, 1, 0}));
  EXPECT_EQ(tips->line_rnd->GetPosition(1), (engine::Vec3{3, 2, 0}));
  EXPECT_NEAR(tips->line_rnd->startWidth, 1.0f / 12, 1e-5);
  // A pull of 6 is long enough for dots, so their absence comes from the setting.
  EXPECT_EQ(tips->VisibleDotCount(), 0);
  auto& input = f.world.System<engine::Input>();
  // The release is noticed through the input system and not through `ShowAimingTip`. Down and up
  // each get a frame of their own so that both are seen.
  input.PushFingerDown(0, {100, 100});
  f.Run(1);
  input.PushFingerUp(0, {100, 100});
  f.Run(1);
  EXPECT_FALSE(tips->is_line_active);
  EXPECT_EQ(tips->line_rnd->positionCount(), 0);
}

}  // namespace
}  // namespace game
