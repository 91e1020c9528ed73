/*
 * Runs a flying enemy through its life in a simulated world: the first rise, throwing fireballs,
 * darting about, being frozen and being shot dead. The fixture seeds the random source, puts the
 * player far to the left and ticks once, so a test begins with the enemy already on its way up.
 * Tests about darting first wait 0.6 s for that rise to end. Movement is judged by the root's
 * position, throws by comparing the sets of live fireballs before and after.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "content/templates/flying_enemy.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/enemies/FireballController.hpp"
#include "game/enemies/FlyingEnemy_1.hpp"
#include "game/weapons/blast_fixture.hpp"

namespace game {
namespace {
using battletest::Player;
using battletest::Seconds;
using blasttest::BlastField;
using engine::Vec2;

class FlyingEnemy : public ::testing::Test {
 protected:
  void SetUp() override {
    // Seeded before the enemy is created, so that whatever it draws when it starts is the same in
    // each run.
    engine::Random::Seed(11);
    player = field.PlayerAt(30, 180);  // far to the left, as the player stands
    root = field.world.Instantiate(content::FlyingEnemyTemplate(), {6, 2, 0}, 0);
    flier = root->GetComponent<FlyingEnemy_1>();
    hp = root->GetComponent<E_hp>();
    field.world.Tick(kFrame);  // starts: it sets off for the top of the field
  }

  // Gives the controllers alive now; a ball found in a later set but not in an earlier one was
  // thrown in between.
  std::set<const FireballController*> Fireballs() {
    std::set<const FireballController*> balls;
    for (auto* ball : field.world.FindObjectsOfType<FireballController>()) balls.insert(ball);
    return balls;
  }

  Vec2 At() const { return root->transform().position().xy(); }

  BlastField field;
  Player player;
  engine::GameObject* root = nullptr;
  FlyingEnemy_1* flier = nullptr;
  E_hp* hp = nullptr;
};

TEST_F(FlyingEnemy, FirstRisesToTheTopOfTheFieldInHalfASecond) {
  float arrived = 0;
  for (int frame = 1; frame <= 40 && arrived == 0; ++frame) {
    field.world.Tick(kFrame);
    // The tick in SetUp was already part of the rise, hence the extra frame: arriving on the
    // loop's 29th tick counts as 30 frames. If y never equals 11, arrived stays 0 and the check
    // below fails.
    if (At().y == 11) arrived = (frame + 1) * kFrame;
  }
  EXPECT_NEAR(arrived, 0.5f, kFrame);
  EXPECT_EQ(At().x, std::round(At().x));  // a whole column from 0 to 13
  EXPECT_GE(At().x, 0);
  EXPECT_LE(At().x, 13);
}

TEST_F(FlyingEnemy, LevelWithThePlayerThrowsBetweenTenAndFortyDegreesUp) {
  const float level = player.root->transform().position().y;
  // Both start outside the expected 10 to 40 degrees, so the first shot replaces them.
  float lowest = 90, highest = 0;
  for (int shot = 0; shot < 24; ++shot) {
    // Put back before each shot, because the enemy may move while the world runs and the angle is
    // meant for equal heights.
    root->transform().SetPosition({8, level, 0});
    const auto before = Fireballs();
    flier->Shoot();
    engine::Rigidbody2D* thrown = nullptr;
    for (auto* ball : Fireballs()) {
      if (!before.contains(ball)) thrown = ball->gameObject().GetComponent<engine::Rigidbody2D>();
    }
    ASSERT_NE(thrown, nullptr);
    thrown->SetGravityScale(0);  // its first step then shows the push alone
    Seconds(field.world, 0.05f);
    const Vec2 v = thrown->velocity();
    ASSERT_LT(v.x, 0);  // towards the player
    // The throw goes left, so x is mirrored to measure the angle above the horizontal: a velocity
    // of (-1, 1) gives 45 degrees.
    const float up = std::atan2(v.y, -v.x) * engine::kRad2Deg;
    lowest = std::min(lowest, up);
    highest = std::max(highest, up);
  }
  EXPECT_GE(lowest, 10.0f - 1e-3f);
  EXPECT_LE(highest, 40.0f + 1e-3f);
  EXPECT_LT(highest - lowest, 30.0f + 1e-3f);
  EXPECT_GT(highest - lowest, 10.0f);  // the angle is drawn, not fixed
}

TEST_F(FlyingEnemy, CrossesTheFieldAtEightUnitsASecond) {
  // The same draw of the random source gives the point the move will head for.
  engine::Random::Seed(5);
  const Vec2 goal = flier->GetTargetPos();
  // Starting 16 units to the left at the goal's own height makes the path 16 units long, so 8 must
  // remain after one second.
  root->transform().SetPosition({goal.x - 16, goal.y, 0});
  // The rise begun in SetUp would otherwise go on moving the root along with the new move.
  field.world.tweens().CancelAll(*root);
  engine::Random::Seed(5);
  flier->MoveFlyingEnemy();
  Seconds(field.world, 1.0f);
  EXPECT_NEAR(Vec2::Distance(At(), goal), 8, 0.15f);
  Seconds(field.world, 1.0f - 2 * kFrame);
  EXPECT_GT(Vec2::Distance(At(), goal), 0.1f);  // 16 units take the full 2 s
  Seconds(field.world, 2 * kFrame);
  EXPECT_NEAR(Vec2::Distance(At(), goal), 0, 0.15f);
}

TEST_F(FlyingEnemy, ShotDeadItStopsFallsAndIsRemovedLater) {
  Seconds(field.world, 0.6f);
  auto* body = root->transform().FindDeep("body");
  BlastField::Shoot(*body->gameObject().GetComponent<E_criticalPoint>(), *field.blade, 2);
  ASSERT_TRUE(hp->isDead);
  EXPECT_EQ(field.panel->EarnedCoins(), root->GetComponent<E_dead>()->money_reward);
  const Vec2 at = At();
  // Fireballs already in the air may go off meanwhile, so the later count may be lower but must
  // not be higher.
  const size_t thrown = Fireballs().size();
  engine::Ref<engine::GameObject> alive(root);
  Seconds(field.world, 3);
  EXPECT_EQ(At(), at);  // no more darting about
  EXPECT_LE(Fireballs().size(), thrown);
  // The root stays where it died while its body child falls, which is why the two positions are
  // checked apart.
  EXPECT_LT(body->position().y, at.y - 1);  // the body fell
  Seconds(field.world, 5.1f);
  EXPECT_FALSE(alive);
}

TEST_F(FlyingEnemy, FrozenItHangsStillUntilItThaws) {
  Seconds(field.world, 0.6f);
  hp->InstantlyFreezeEnemy();
  field.world.Tick(kFrame);
  const Vec2 at = At();
  const size_t thrown = Fireballs().size();
  Seconds(field.world, 2.5f);  // the fixture freezes for 3 s
  EXPECT_EQ(At(), at);
  EXPECT_LE(Fireballs().size(), thrown);
  // Brings the total to 4 s, past the 3 s freeze, which leaves about a second for it to move
  // again.
  Seconds(field.world, 1.5f);
  EXPECT_FALSE(hp->isFrozen());
  EXPECT_NE(At(), at);  // darting again
}

}  // namespace
}  // namespace game
