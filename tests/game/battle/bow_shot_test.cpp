#include <gtest/gtest.h>

#include "content/templates/arrow_templates.hpp"
#include "content/templates/player_archer.hpp"
#include "game/battle/PlayerAimingBow.hpp"
#include "game/battle/battle_fixture.hpp"
#include "game/gear/Player_statistics.hpp"

namespace game {
namespace {
using engine::Vec2;

class BowShot : public ::testing::Test {
 protected:
  BowShot() {
    engine::GameObject* player = f.world.Instantiate(
        [](engine::World& w) -> engine::GameObject& {
          return content::BuildPlayerArcher(w, {content::ArrowTemplates(), content::PowerArrowTemplates()});
        });
    bow = player->GetComponent<PlayerAimingBow>();
    f.Run(1);  // Start: the controller initialises the bow
    Player_statistics::ResetStatistics();
  }
  int ArrowsInFlight() { return static_cast<int>(f.world.FindObjectsOfType<ArrowControllerD>().size()); }
  // A drag from `start` pulled back by `pull`, then released.
  void Shoot(Vec2 start, Vec2 pull) {
    bow->RotateAimingBlog(start, start + pull);
    bow->LunchArrow();
  }

  testing::BattleFixture f;
  PlayerAimingBow* bow = nullptr;
};

struct DragCase {
  float length;
  int arrows;
  float force;
};

class BowDrag : public BowShot, public ::testing::WithParamInterface<DragCase> {};

TEST_P(BowDrag, ForceIs142TimesTheClampedDragSquared) {
  Shoot({0, 0}, {-GetParam().length, 0});
  EXPECT_EQ(ArrowsInFlight(), GetParam().arrows);
  EXPECT_EQ(Player_statistics::arrows_count, GetParam().arrows);
  if (GetParam().arrows == 0) return;
  EXPECT_NEAR(bow->force.Length(), GetParam().force, GetParam().force * 1e-4f);
  // The level shot leaves at |F| / 202; gravity only bends it down.
  f.Run(2);
  auto* arrow = bow->bulletInstance->GetComponent<engine::Rigidbody2D>();
  EXPECT_NEAR(arrow->velocity().x, GetParam().force / 202, GetParam().force / 202 * 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Table, BowDrag,
                         ::testing::Values(DragCase{0.49f, 0, 0}, DragCase{0.5f, 1, 35.5f},
                                           DragCase{6.0f, 1, 5112.0f}, DragCase{8.0f, 1, 5112.0f}));

struct AngleCase {
  Vec2 pull;
  float angle;
  float head;
};

class BowAngle : public BowShot, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(BowAngle, ShotAngleAndHeadAreClamped) {
  bow->RotateAimingBlog({0, 0}, GetParam().pull);
  EXPECT_NEAR(bow->angle, GetParam().angle, 1e-3);
  EXPECT_NEAR(bow->head->transform().rotation(), GetParam().head, 1e-3);
  EXPECT_NEAR(bow->directionVector.x, std::cos(GetParam().angle * engine::kDeg2Rad), 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Table, BowAngle,
                         ::testing::Values(AngleCase{{0, -3}, 65, 25},     // pulled straight down: aims up
                                           AngleCase{{0, 3}, -60, -25},    // pulled straight up: aims down
                                           AngleCase{{-3, 0}, 0, 0},       // level
                                           AngleCase{{-3, -1.5f}, 26.565f, 25},
                                           AngleCase{{-3, 0.5f}, -9.4623f, -9.4623f}));

TEST_F(BowShot, AReleaseWithNoAimUpdateRepeatsThePreviousShot) {
  Shoot({0, 0}, {-4, -1});
  const Vec2 first = bow->force;
  bow->LunchArrow();  // a tap: began then ended, nothing moved
  EXPECT_EQ(ArrowsInFlight(), 2);
  EXPECT_EQ(bow->force, first);
}

TEST_F(BowShot, TheStringIsDrawnByAQuarterOfTheDragAndRestsAfterTheShot) {
  bow->RotateAimingBlog({0, 0}, {-4, 0});
  EXPECT_NEAR(bow->bowstring->GetPosition(1).x, -0.4f - 1.0f, 1e-4);
  EXPECT_TRUE(bow->arrow->activeSelf());
  bow->LunchArrow();
  EXPECT_NEAR(bow->bowstring->GetPosition(1).x, -0.4f, 1e-4);
  EXPECT_NEAR(bow->bowstring->GetPosition(1).y, -0.1f, 1e-4);
  EXPECT_FALSE(bow->arrow->activeSelf());
}

TEST_F(BowShot, TheGripStaysOnTheDrawingArmsLineAtEveryAngle) {
  for (float pull_y : {-2.0f, -0.5f, 0.0f, 1.0f, 2.5f}) {
    bow->RotateAimingBlog({0, 0}, {-3, pull_y});
    const Vec2 shoulder = bow->R_arm->transform().position().xy();
    const Vec2 grip = bow->bow_point->transform().position().xy();
    const float off_line = engine::Vec2::Cross(bow->directionVector, grip - shoulder);
    EXPECT_NEAR(off_line, 0, 0.02f) << "pull y " << pull_y;
  }
}

}  // namespace
}  // namespace game
