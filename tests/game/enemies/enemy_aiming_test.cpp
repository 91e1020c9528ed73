/*
 * Checks how an archer picks an angle and a power, how far it errs, and when it shoots.
 * FindAngleAndPower and GetPowerOffset are called directly over many random draws to test their
 * ranges, while the timing tests let the archer run on world ticks and count shots. The seed is
 * fixed so the draws repeat, and the global count of deaths, which shifts both angle and error, is
 * put back to 0 after a test.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/case_name.hpp"

#include <cmath>

#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/enemies/EnemyAimingD.hpp"
#include "game/state/GlobalVariables.hpp"
#include "game/state/SingleGameController_1.hpp"
#include "support/frame_time.hpp"

namespace game {
namespace {
using engine::Vec2;
const Vec2 kPlayer{-14.5f, -9.74f};

class Aiming : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalVariables::deaths_from_first_enemy_count = 0;
    engine::Random::Seed(7);
    engine::GameObject& level = world.CreateObject("level");
    controller = &level.AddComponent<SingleGameController_1>();
    engine::GameObject& player = world.CreateObject("player");
    player.transform().SetPosition({kPlayer, 0});
    controller->player = &player;
  }
  void TearDown() override { GlobalVariables::deaths_from_first_enemy_count = 0; }

  // An archer without a rig: only the aim is exercised. Shots are counted through the template.
  EnemyAimingD& AddArcher(Vec2 at) {
    engine::GameObject& archer = world.CreateObject("archer");
    archer.transform().SetPosition({at, 0});
    auto& aiming = archer.AddComponent<EnemyAimingD>();
    aiming.bullet = [this](engine::World& w) -> engine::GameObject& {
      ++shots;
      return w.CreateObject("enemy arrow");
    };
    return aiming;
  }
  void Seconds(float s) {
    // Adding 0.5 rounds to the nearest frame, so 2.2 s gives 132 frames even if the product comes
    // out a hair low.
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) world.Tick(kFrame);
  }

  engine::World world;
  SingleGameController_1* controller = nullptr;
  int shots = 0;
};

TEST_F(Aiming, ALevelArcherShootsBetweenTheMarginAndSixtyDegrees) {
  EnemyAimingD& archer = AddArcher({kPlayer.x + 20, kPlayer.y});
  // No frame runs before the solver is called, so the target is set by hand.
  archer.target = controller->player;
  for (int deaths : {0, 2}) {
    GlobalVariables::deaths_from_first_enemy_count = deaths;
    const float margin = deaths < 2 ? 5.0f : 15.0f;
    float lowest = 0, highest = -90;
    for (int i = 0; i < 400; ++i) {
      archer.FindAngleAndPower();
      lowest = std::min(lowest, archer.angle);
      highest = std::max(highest, archer.angle);
      // Angles here are negative and so is the power: at -45 degrees the direction points right
      // and down, and a negative power turns it left and up.
      ASSERT_LT(archer.power, 0);  // the player is on the left
    }
    EXPECT_GE(lowest, -60.0f);
    // The 400 draws have to come within 2 degrees of both ends, so a range that is too narrow
    // fails as well as one that is too wide.
    EXPECT_LT(lowest, -58.0f);
    EXPECT_LE(highest, -margin);
    EXPECT_GT(highest, -margin - 2);
  }
}

TEST_F(Aiming, TheLowestSpawnStillHasARealFlightTimeForEveryAngle) {
  // The player is 14.5 to the left and 2.26 higher, a line of about 9 degrees. A shot flatter than
  // that cannot arrive, and solving for its flight time would take the root of a negative number,
  // which isfinite catches, so the 5-degree margin is not enough here.
  EnemyAimingD& archer = AddArcher({0, -12});
  archer.target = controller->player;
  for (int deaths : {0, 2}) {
    GlobalVariables::deaths_from_first_enemy_count = deaths;
    for (int i = 0; i < 400; ++i) {
      archer.FindAngleAndPower();
      ASSERT_TRUE(std::isfinite(archer.power)) << "angle " << archer.angle;
      ASSERT_LE(archer.distance, 0);
    }
  }
}

// The enemy arrow's body: mass 195 times the step, so a push of 195 x speed leaves at that speed.
TEST_F(Aiming, ASolvedShotWithNoErrorLandsOnThePlayer) {
  for (Vec2 from : {Vec2{0, -12}, Vec2{18, 6}, Vec2{9, -5}}) {
    EnemyAimingD& archer = AddArcher(from);
    archer.target = controller->player;
    archer.FindAngleAndPower();
    engine::GameObject& arrow = world.CreateObject("arrow");
    arrow.transform().SetPosition({from, 0});
    auto& body = arrow.AddComponent<engine::Rigidbody2D>();
    body.SetMass(195 * 0.02f);
    arrow.AddComponent<engine::CircleCollider2D>().SetTrigger(true);
    // Over one 0.02 s step the change in speed is 195 x power x 0.02 / 3.9 = power, which is why
    // the ticks below use 0.02 and not kFrame.
    body.AddForce(Vec2::FromAngle(archer.angle) * (195 * archer.power));
    float closest = 1e9f;
    for (int i = 0; i < 600; ++i) {
      world.Tick(0.02f);
      closest = std::min(closest, Vec2::Distance(body.position(), kPlayer));
    }
    EXPECT_LT(closest, 0.5f) << "from " << from.x << ", " << from.y;
    world.Destroy(&arrow);
    world.Destroy(&archer.gameObject());
  }
}

struct BandCase {
  float time_between_shots;
  bool wounded;
  int deaths;
  float min_abs, max_abs;  // the error's size stays in [min_abs, max_abs] and reaches near max_abs
};

std::string BandName(const BandCase& c) {
  return "every" + testsupport::NumberForName(c.time_between_shots) + "s" + (c.wounded ? "_wounded" : "") + (c.deaths ? "_deaths" + std::to_string(c.deaths) : "");
}
void PrintTo(const BandCase& c, std::ostream* os) { *os << BandName(c); }

// WithParamInterface adds the parameter without a second Test base, which TestWithParam would
// bring in beside the one from Aiming.
class PowerOffset : public Aiming, public ::testing::WithParamInterface<BandCase> {};

TEST_P(PowerOffset, StaysInItsBand) {
  const BandCase& c = GetParam();
  GlobalVariables::deaths_from_first_enemy_count = c.deaths;
  EnemyAimingD& archer = AddArcher({10, 0});
  archer.time_between_shots = c.time_between_shots;
  archer.miss_offset = c.wounded;
  float smallest = 1e9f, largest = 0;
  for (int i = 0; i < 3000; ++i) {
    const float o = std::fabs(archer.GetPowerOffset());
    smallest = std::min(smallest, o);
    largest = std::max(largest, o);
  }
  EXPECT_GE(smallest, c.min_abs);
  EXPECT_LE(largest, c.max_abs);
  EXPECT_GT(largest, c.max_abs * 0.97f);
}

// The band depends on the time between shots: 4 at 1.5 s, 3.5 at 2 s, 2.5 at 3 s, and 4 again just
// past 3 s. A wound doubles it, 2.5 to 5 and 3.5 to 7, but in the rows with two or three deaths
// the error is 4 to 5, wounded or not.
INSTANTIATE_TEST_SUITE_P(Table, PowerOffset,
                         ::testing::Values(BandCase{1.5f, false, 0, 0, 4}, BandCase{2.0f, false, 0, 0, 3.5f},
                                           BandCase{3.0f, false, 0, 0, 2.5f}, BandCase{3.01f, false, 0, 0, 4},
                                           BandCase{1.0f, false, 0, 0, 4},
                                           BandCase{3.0f, true, 0, 0, 5}, BandCase{2.0f, true, 0, 0, 7},
                                           // a losing player's archers err large, and a wound does not double it
                                           BandCase{3.0f, false, 2, 4, 5}, BandCase{3.0f, true, 3, 4, 5}),
                         [](const ::testing::TestParamInfo<BandCase>& info) { return BandName(info.param); });

TEST_F(Aiming, ShootsAboutEveryTwoToThreeSecondsWhileThePlayerLives) {
  AddArcher({10, 0});
  Seconds(10.5f);
  // 10.5 s holds five gaps of 2 s or three of 3 s.
  EXPECT_GE(shots, 3);
  EXPECT_LE(shots, 5);
  controller->isPlayerDead = true;
  const int before = shots;
  Seconds(6);
  EXPECT_EQ(shots, before);
}

TEST_F(Aiming, KillingOrFreezingTheArcherBeforeTheShotStopsIt) {
  EnemyAimingD& killed = AddArcher({10, 0});
  EnemyAimingD& frozen = AddArcher({14, 0});
  world.Tick(kFrame);
  Seconds(2.2f);  // both are turning or holding: the shot is due within a second
  killed.KillEnemy();
  frozen.Freeze();
  Seconds(3);
  EXPECT_EQ(shots, 0);
  frozen.UnFreeze();
  Seconds(3.1f);
  // The killed archer adds nothing, so the one shot comes from the thawed archer.
  EXPECT_EQ(shots, 1);
}

TEST_F(Aiming, AFreshArcherTurnsFromLevelToItsFirstAngle) {
  EnemyAimingD& archer = AddArcher({10, 0});
  world.Tick(kFrame);
  EXPECT_FALSE(archer.IsInvoking("LaunchingArrow"));
  Seconds(2.1f);
  // The angle already holds the first solved shot while previousAngle is still 0, the level
  // position the turn starts from.
  EXPECT_FLOAT_EQ(archer.previousAngle, 0);
  EXPECT_LT(archer.angle, 0);
}

}  // namespace
}  // namespace game
