/*
 * Checks how the battle camera picks its size, height and side, where PlayerAlignment puts the
 * archer, and which banner a headshot streak selects. Camera tests add the controller to the
 * fixture's camera and run one frame before reading it. The player's side is a static flag, so
 * each camera test sets it before that frame.
 */
#include <gtest/gtest.h>

#include "game/battle/CameraController.hpp"
#include "game/battle/Effects.hpp"
#include "game/battle/PlayerAlignment.hpp"
#include "game/battle/battle_fixture.hpp"
#include "game/state/GlobalVariables.hpp"

namespace game {
namespace {
using engine::Vec2;

// Wide screens expect size 15 and height 0; narrow ones expect size 18 and keep the configured
// height.
struct AspectCase {
  Vec2 screen;
  float size;
  float camera_y;  // configured 3
};

void PrintTo(const AspectCase& c, std::ostream* os) { *os << c.screen.x << " x " << c.screen.y; }

class CameraAspect : public ::testing::TestWithParam<AspectCase> {};

// The switch lies between the ratios 1370 / 1000 = 1.37, still narrow, and 1400 / 1000 = 1.4,
// already wide.
TEST_P(CameraAspect, PicksTheSizeAndHeightForTheScreen) {
  fixtures::BattleFixture f(GetParam().screen);
  auto& controller = f.camera->gameObject().AddComponent<CameraController>();
  controller.camera_y = 3;
  GlobalVariables::player_potision = true;
  f.Run(1);
  EXPECT_EQ(f.camera->orthographicSize, GetParam().size);
  EXPECT_EQ(controller.camera_scale, GetParam().size);
  EXPECT_EQ(f.camera->transform().position().y, GetParam().camera_y);
}

INSTANTIATE_TEST_SUITE_P(Table, CameraAspect,
                         ::testing::Values(AspectCase{{1920, 1080}, 15, 0}, AspectCase{{1370, 1000}, 18, 3},
                                           AspectCase{{1024, 768}, 18, 3}, AspectCase{{1400, 1000}, 15, 0}),
                         [](const ::testing::TestParamInfo<AspectCase>& info) {
                           // The casts to int keep a decimal point out of the name, which
                           // GoogleTest would reject: 1920 by 1080 becomes Screen1920x1080.
                           return "Screen" + std::to_string(static_cast<int>(info.param.screen.x)) + "x" +
                                  std::to_string(static_cast<int>(info.param.screen.y));
                         });

// The fixture puts the camera at z = -10. In level1 the mirrored camera moves to +10; in
// TwoPlayers the same flag changes nothing.
TEST(CameraSide, ThePlayerOnTheRightMirrorsTheBattleCameraOnly) {
  for (const char* scene : {"level1", "TwoPlayers"}) {
    fixtures::BattleFixture f({1920, 1080}, scene);
    f.camera->gameObject().AddComponent<CameraController>();
    GlobalVariables::player_potision = false;
    f.Run(1);
    const bool battle = std::string(scene) == "level1";
    EXPECT_EQ(f.camera->mirror, battle) << scene;
    EXPECT_EQ(f.camera->transform().position().z, battle ? 10 : -10) << scene;
  }
  // Restores the static flag so that later tests do not inherit the mirrored side.
  GlobalVariables::player_potision = true;
}

TEST(PlayerPlacement, SitsNineAndAHalfUnitsInFromTheLeftEdgeOnWideScreens) {
  struct Case {
    Vec2 screen;
    bool mirrored;
    float expected_x;
  };
  // At 16:9 and size 15 the view is 53.33 units wide: its left edge is at -26.67.
  for (const Case c : {Case{{1920, 1080}, false, -26.6667f + 9.7f}, Case{{1920, 1080}, true, -26.6667f + 9.7f},
                       Case{{1024, 768}, false, -14.5f}}) {
    fixtures::BattleFixture f(c.screen);
    // Size and mirroring are set before PlayerAlignment is added, because no frame runs here: the
    // archer must already be in place when AddComponent returns. On the wide screen x becomes
    // -26.667 + 9.7 = -16.967, mirrored or not; at 4:3 it keeps its -14.5.
    f.camera->orthographicSize = 15;
    f.camera->mirror = c.mirrored;
    engine::GameObject& archer = f.world.CreateObject("archer");
    archer.transform().SetPosition({-14.5f, -9.74f, 0});
    archer.AddComponent<PlayerAlignment>();
    EXPECT_NEAR(archer.transform().position().x, c.expected_x, 1e-3) << c.screen.x << " mirrored " << c.mirrored;
    EXPECT_NEAR(archer.transform().position().y, -9.74f, 1e-5);
  }
}

// The index is the streak minus one, held between 0 and 4: streak 3 gives 2, while 0 gives 0 and 9
// gives 4.
TEST(HeadshotBanner, IndexFollowsTheStreakUpToTheFifth) {
  const std::vector<std::pair<int, int>> table = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {5, 4}, {9, 4}};
  for (auto [streak, banner] : table) EXPECT_EQ(Effects::HeadshotBannerIndex(streak), banner) << streak;
}

}  // namespace
}  // namespace game
