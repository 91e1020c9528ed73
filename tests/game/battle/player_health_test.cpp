/*
 * Puts a player with a chosen amount of health into a Battle, lands hits through the body parts,
 * lets time pass with Seconds and checks health, state, death flags and earned coins. TakeHit's
 * last argument is the damage and the one before it the status type: 1 burns, 2 freezes, 3
 * poisons, 0 is a plain hit.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "health_fixture.hpp"
#include "game/gear/HelmetController.hpp"
#include "support/case_name.hpp"

namespace game {
namespace {
using battletest::Battle;
using battletest::Player;
using battletest::Seconds;
using PlayerState = PlayerHPD::states;

struct PlayerOverTimeCase {
  const char* what;
  int type;
  float seconds;
  float expected_loss;
  PlayerState state_after;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// the struct; without it a failing row prints as raw bytes.
void PrintTo(const PlayerOverTimeCase& c, std::ostream* os) { *os << c.what; }

using testsupport::NameFromWords;

class PlayerOverTime : public ::testing::TestWithParam<PlayerOverTimeCase> {};

TEST_P(PlayerOverTime, UsesTheFixedRatesAndTimes) {
  const PlayerOverTimeCase& c = GetParam();
  Battle battle;
  Player p = battle.AddPlayer(10);
  // The damage is 0, so whatever health is gone afterwards was taken by the status.
  p.body->TakeHit(*battle.enemy_blade, 0, c.type, 0);
  Seconds(battle.world, c.seconds);
  // The status runs while its time is above 0, so it may last one frame more.
  EXPECT_NEAR(10 - p.hp->hp, c.expected_loss, 0.1f) << c.what;
  EXPECT_EQ(p.hp->current_state, c.state_after) << c.what;
}

// Each status has a row that stops midway and one that runs past its end: fire takes 2 x 1 s = 2
// and then 2 x 2 s = 4, poison 4 x 0.5 s = 2 and then 4 x 1 s = 4. The longer rows would show a
// greater loss if the status failed to stop.
INSTANTIATE_TEST_SUITE_P(
    Table, PlayerOverTime,
    ::testing::Values(PlayerOverTimeCase{"fire, halfway", 1, 1, 2, PlayerState::on_fire},
                      PlayerOverTimeCase{"fire, 2 a second for 2 s", 1, 2.5f, 4, PlayerState::normal},
                      PlayerOverTimeCase{"poison, halfway", 3, 0.5f, 2, PlayerState::poisoned},
                      PlayerOverTimeCase{"poison, 4 a second for 1 s", 3, 1.5f, 4, PlayerState::normal}),
    [](const ::testing::TestParamInfo<PlayerOverTimeCase>& info) { return NameFromWords(info.param.what); });

// A burn of 1 s costs 2 and the restarted one a full 2 s more, so 2 + 4 = 6; ignoring the second
// hit would give 4. Poison is hit again at 0.5 s and still ends after 1 s in total, at 4, where a
// restart would give 2 + 4 = 6.
TEST(PlayerOverTime, ASecondFireHitRestartsTheBurnButASecondPoisonDoesNothing) {
  Battle battle;
  Player burnt = battle.AddPlayer(20);
  burnt.body->TakeHit(*battle.enemy_blade, 0, 1, 0);
  Seconds(battle.world, 1);
  burnt.body->TakeHit(*battle.enemy_blade, 0, 1, 0);
  Seconds(battle.world, 2.5f);
  EXPECT_NEAR(20 - burnt.hp->hp, 6, 0.1f);

  Player poisoned = battle.AddPlayer(20);
  poisoned.body->TakeHit(*battle.enemy_blade, 0, 3, 0);
  Seconds(battle.world, 0.5f);
  poisoned.body->TakeHit(*battle.enemy_blade, 0, 3, 0);
  Seconds(battle.world, 1);
  EXPECT_NEAR(20 - poisoned.hp->hp, 4, 0.1f);
}

TEST(PlayerDeath, ADeathTellsTheLevelAndTheGameIsOverASecondLater) {
  Battle battle;
  Player p = battle.AddPlayer(3);
  p.head->TakeHit(*battle.enemy_blade, 0, 0, 1);  // 2 in the head
  EXPECT_FALSE(p.hp->isDead);
  // The head hit left 1 of 3, so a plain hit of 1 on the body is just enough to kill.
  p.body->TakeHit(*battle.enemy_blade, 0, 0, 1);
  ASSERT_TRUE(p.hp->isDead);
  for (auto& part : p.dead->rgd_bodies) EXPECT_EQ(part->bodyType(), engine::BodyType::kDynamic);
  EXPECT_TRUE(battle.controller->isPlayerDead);
  // Checks at 0.9 s and 1.1 s after the death bracket the one-second delay without depending on
  // the exact frame.
  Seconds(battle.world, 0.9f);
  EXPECT_FALSE(battle.controller->isGameOver);
  Seconds(battle.world, 0.2f);
  EXPECT_TRUE(battle.controller->isGameOver);
}

TEST(PlayerDeath, ASwordHitKillsWhateverTheHealth) {
  Battle battle;
  Player p = battle.AddPlayer(500);
  p.body->TakeHitFromSword({-14, -8}, 30);
  EXPECT_TRUE(p.hp->isDead);
  // Health falls by just 20, from 500 to 480, so isDead cannot be read as health having reached 0.
  EXPECT_FLOAT_EQ(p.hp->hp, 480);
  EXPECT_TRUE(battle.controller->isPlayerDead);
}

TEST(PlayerDeath, AnExplosionKillsWhateverTheHealth) {
  Battle battle;
  Player p = battle.AddPlayer(500);
  p.body->TakeExplosionDamage();
  EXPECT_TRUE(p.hp->isDead);
  EXPECT_EQ(Player_statistics::number_of_hits, 1);
}

TEST(PlayerIce, ALethalIceHitFreezesForTwoSecondsThenShatters) {
  Battle battle;
  Player p = battle.AddPlayer(2);
  // A plain hit of 5 against 2 health would kill at once; type 2 puts the death off until the
  // freeze ends.
  p.body->TakeHit(*battle.enemy_blade, 0, 2, 5);
  EXPECT_FALSE(p.hp->isDead);
  EXPECT_EQ(p.hp->current_state, PlayerState::frozen);
  Seconds(battle.world, 1.9f);
  EXPECT_FALSE(p.hp->isDead);
  Seconds(battle.world, 0.2f);
  EXPECT_TRUE(p.hp->isDead);
  EXPECT_TRUE(battle.controller->isPlayerDead);
}

TEST(PlayerIce, AHealDuringTheFreezeSavesThePlayer) {
  Battle battle;
  Player p = battle.AddPlayer(2);
  p.body->TakeHit(*battle.enemy_blade, 0, 2, 5);
  p.hp->DoHeal();
  Seconds(battle.world, 2.2f);
  EXPECT_FALSE(p.hp->isDead);
  EXPECT_EQ(p.hp->current_state, PlayerState::normal);
  EXPECT_FLOAT_EQ(p.hp->hp, 2);
}

TEST(PlayerHeal, AtFullHealthPaysFiveCoinsInstead) {
  Battle battle;
  Player p = battle.AddPlayer(10);
  p.hp->DoHeal();
  EXPECT_EQ(battle.panel->EarnedCoins(), 5);
  EXPECT_FLOAT_EQ(p.hp->hp, 10);
}

TEST(PlayerHeal, RestoresFullHealthAndPullsOutTheEnemyArrows) {
  Battle battle;
  Player p = battle.AddPlayer(10);
  engine::GameObject& stuck = battle.world.CreateObject("stuck arrow", &p.body->transform());
  stuck.tag = "e_arrow";
  engine::GameObject& own = battle.world.CreateObject("decoration", &p.body->transform());
  engine::Ref<engine::GameObject> stuck_ref(&stuck), own_ref(&own);
  // The wound matters: at full health DoHeal pays coins instead.
  p.body->TakeHit(*battle.enemy_blade, 0, 0, 4);
  p.hp->DoHeal();
  battle.world.Tick(kFrame);
  EXPECT_FLOAT_EQ(p.hp->hp, 10);
  EXPECT_FALSE(stuck_ref);
  EXPECT_TRUE(own_ref);
  EXPECT_EQ(battle.panel->EarnedCoins(), 0);
}

TEST(PlayerHeal, AHitOnAHealingHelmetHealsTheWoundedPlayer) {
  Battle battle;
  Player p = battle.AddPlayer(10);
  engine::GameObject& hat = battle.world.CreateObject("helmet");
  auto& helmet = hat.AddComponent<HelmetController>();
  helmet.helmet_type = 1;
  helmet.helmet_hp = 1;
  helmet.is_on_player = true;
  p.hp->helmet = &helmet;
  p.body->TakeHit(*battle.enemy_blade, 0, 0, 4);
  helmet.TakeHit({0, 0}, -20);  // the last hit still heals
  EXPECT_TRUE(helmet.isDead);
  EXPECT_FLOAT_EQ(p.hp->hp, 10);
  helmet.TakeHit({0, 0}, -20);  // knocked off: no more news
  // The player is back at 10, so another heal would have paid five coins; 0 shows that the second
  // hit raised none.
  EXPECT_EQ(battle.panel->EarnedCoins(), 0);
}

// The heal news is global: a healing helmet on someone else's head must not heal the player.
TEST(PlayerHeal, AHitOnAHealingHelmetTheyDoNotWearHealsNobody) {
  Battle battle;
  Player p = battle.AddPlayer(10);
  engine::GameObject& own_hat = battle.world.CreateObject("own_helmet");
  auto& own = own_hat.AddComponent<HelmetController>();
  own.is_on_player = true;
  p.hp->helmet = &own;
  auto& other = battle.world.CreateObject("enemy_helmet").AddComponent<HelmetController>();
  other.helmet_type = 1;
  other.helmet_hp = 3;
  p.body->TakeHit(*battle.enemy_blade, 0, 0, 4);
  other.TakeHit({0, 0}, 20);
  EXPECT_FLOAT_EQ(p.hp->hp, 6);
  // Going from 3 to 2 proves that the hit landed, so the unchanged 6 is not due to a missed
  // helmet.
  EXPECT_EQ(other.helmet_hp, 2);
}

TEST(PlayerHealth, DeadPlayersTakeNoMoreDamageOrHealing) {
  Battle battle;
  Player p = battle.AddPlayer(1);
  p.body->TakeHit(*battle.enemy_blade, 0, 0, 1);
  ASSERT_TRUE(p.hp->isDead);
  p.body->TakeHit(*battle.enemy_blade, 0, 1, 1);
  p.hp->DoHeal();
  // A burn would take 2 in this second and a heal would lift health to 1, so an exact 0 rules out
  // both.
  Seconds(battle.world, 1);
  EXPECT_FLOAT_EQ(p.hp->hp, 0);
  EXPECT_EQ(battle.panel->EarnedCoins(), 0);
}

TEST(PlayerHealth, EquipmentBonusRaisesHealthAndItsCeiling) {
  Battle battle;
  Player p = battle.AddPlayer(3);
  p.hp->AddHealth(2);
  EXPECT_FLOAT_EQ(p.hp->hp, 5);
  EXPECT_FLOAT_EQ(p.hp->max_hp, 5);
}

}  // namespace
}  // namespace game
