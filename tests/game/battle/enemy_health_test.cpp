/*
 * Checks what a hit does to an enemy: zone damage, ice, fire and poison, death and removal,
 * headshot streaks, coins, explosions and the continue. Each test builds a Battle, adds enemies
 * and calls Battle::Shoot, which reaches the zone directly, so instant effects can be read without
 * running a frame. Seconds then advances the world for effects that take time. Health lives in
 * E_hp and is shared by the enemy's zones, while rewards and kill counts are read from the coin
 * panel and Player_statistics.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/level/ContinueButton.hpp"
#include "game/tutorial/Tutorial.hpp"
#include "health_fixture.hpp"
#include "support/case_name.hpp"

namespace game {
namespace {
using battletest::Battle;
using battletest::Enemy;
using battletest::EnemySpec;
using battletest::Seconds;
using Kind = E_hp::types_of_enemies;
using State = E_hp::states;

// One hit on an enemy with 5 health. The health after it may be negative, as nothing cuts it off
// at 0.
struct ZoneCase {
  const char* zone;
  float damage;
  int type;
  float hp_after;
  bool dead;
};

using testsupport::NumberForName;

// Serves both as the test's name and as its failure text. Zone, damage and type together must stay
// unique in the table, since GoogleTest rejects duplicate names.
std::string ZoneName(const ZoneCase& c) {
  return std::string(c.zone) + "_" + NumberForName(c.damage) + "_type" + std::to_string(c.type);
}
void PrintTo(const ZoneCase& c, std::ostream* os) { *os << ZoneName(c); }

class ZoneDamage : public ::testing::TestWithParam<ZoneCase> {};

// The multipliers are 2 for the head, 1 for the body and 0.5 for the arm: head damage 3 takes 6
// and leaves 5 - 6 = -1, arm damage 1 leaves 4.5.
TEST_P(ZoneDamage, MultipliesByTheZoneExceptThePiercingKill) {
  const ZoneCase& c = GetParam();
  Battle battle;
  Enemy e = battle.AddEnemy({.hp = 5});
  // Whatever is neither "head" nor "body" falls through to the arm, so a misspelt zone would
  // silently test the arm.
  E_criticalPoint* zone = std::string(c.zone) == "head" ? e.head : std::string(c.zone) == "body" ? e.body : e.arm;
  Battle::Shoot(*zone, *battle.blade, c.damage, c.type);
  EXPECT_FLOAT_EQ(e.hp->hp, c.hp_after);
  EXPECT_EQ(e.hp->isDead, c.dead);
}

INSTANTIATE_TEST_SUITE_P(Table, ZoneDamage,
                         ::testing::Values(ZoneCase{"head", 1, 0, 3, false}, ZoneCase{"body", 1, 0, 4, false},
                                           ZoneCase{"arm", 1, 0, 4.5f, false}, ZoneCase{"body", 3, 0, 2, false},
                                           ZoneCase{"head", 3, 0, -1, true},
                                           // type 6 takes exactly the health left, whatever the zone
                                           ZoneCase{"arm", 0.1f, 6, 0, true}, ZoneCase{"head", 100, 6, 0, true}),
                         [](const ::testing::TestParamInfo<ZoneCase>& info) { return ZoneName(info.param); });

TEST(EnemyDeath, GoesLooseAndPaysOnceAndRemovesThePlatformAfterFourSeconds) {
  Battle battle;
  Enemy e = battle.AddEnemy({.hp = 1, .money_reward = 3});
  int raised = 0;
  // The address of the counter is the key for removing the handler. It must be removed before the
  // test ends, because the event outlives the test and the lambda refers to a local variable.
  E_dead::OnEnemyDead.Add(&raised, [&] { ++raised; });
  Battle::Shoot(*e.body, *battle.blade, 1);
  Battle::Shoot(*e.body, *battle.blade, 1);  // a corpse pays nothing more
  ASSERT_TRUE(e.hp->isDead);
  // The parts are built kinematic, so finding them dynamic shows that death handed the body over
  // to physics.
  for (auto& part : e.dead->rgd_bodies) EXPECT_EQ(part->bodyType(), engine::BodyType::kDynamic);
  EXPECT_EQ(battle.panel->EarnedCoins(), 3);
  EXPECT_EQ(Player_statistics::kills_count, 1);
  // A Ref turns false once its object is destroyed, so removal can be tested without touching a
  // dangling pointer. Both are taken while the objects still exist.
  engine::Ref<engine::GameObject> platform(&e.platform->gameObject()), body(e.root);
  // The two waits bracket the 4 s mark, at 3.9 s and 4.1 s. The event comes with the platform's
  // removal, not with the death.
  Seconds(battle.world, 3.9f);
  EXPECT_TRUE(platform);
  EXPECT_EQ(raised, 0);
  Seconds(battle.world, 0.2f);
  EXPECT_FALSE(platform);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(body);  // the body lies 4 s more
  Seconds(battle.world, 4.1f);
  EXPECT_FALSE(body);
  E_dead::OnEnemyDead.Remove(&raised);
}

// Covers both ways to die, by an arrow and by the platform falling.
TEST(EnemyDeath, ASwordsmanNeverReportsItsDeath) {
  Battle battle;
  int raised = 0;
  E_dead::OnEnemyDead.Add(&raised, [&] { ++raised; });
  Enemy swordsman = battle.AddEnemy({.hp = 1, .type = Kind::swordsman});
  Enemy fallen = battle.AddEnemy({.hp = 1, .type = Kind::swordsman});
  Battle::Shoot(*swordsman.body, *battle.blade);
  fallen.platform->Kill();
  // Nine seconds outlast the 4 s until the platform goes and the 4 s more until the body does, so
  // a late report would be caught too.
  Seconds(battle.world, 9);
  EXPECT_EQ(raised, 0);
  E_dead::OnEnemyDead.Remove(&raised);
}

TEST(EnemyDeath, AFallIntoTheRemovalZoneReportsAndRemovesAtOnce) {
  Battle battle;
  int raised = 0;
  E_dead::OnEnemyDead.Add(&raised, [&] { ++raised; });
  Enemy e = battle.AddEnemy();
  engine::Ref<engine::GameObject> body(e.root);
  e.platform->Kill();
  // The second call must not report again: the count stays at 1.
  e.platform->Kill();
  battle.world.Tick(kFrame);
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(body);
  E_dead::OnEnemyDead.Remove(&raised);
}

// Health falls to 1 - 5 = -4, but freezing puts the death off until the thaw, between 2.9 s and
// 3.1 s after the hit.
TEST(EnemyIce, ALethalIceHitFreezesAndTheEnemyShattersWhenItThaws) {
  Battle battle;
  Enemy e = battle.AddEnemy({.hp = 1});
  Battle::Shoot(*e.body, *battle.blade, 5, 2);
  EXPECT_FALSE(e.hp->isDead);
  EXPECT_EQ(e.hp->current_state, State::frozen);
  Seconds(battle.world, 2.9f);  // the scene freezes for 3 s
  EXPECT_FALSE(e.hp->isDead);
  Seconds(battle.world, 0.2f);
  EXPECT_TRUE(e.hp->isDead);
  EXPECT_FALSE(e.neck->enabled());
  EXPECT_EQ(e.neck->gameObject().layer, 13);
  // Shattering moves the head from under the body to directly under the enemy's root and switches
  // its joint off.
  EXPECT_EQ(e.head->transform().parent(), &e.root->transform());
}

TEST(EnemyIce, AFrozenEnemyWithNoHealthShattersAtTheNextHit) {
  Battle battle;
  Enemy e = battle.AddEnemy({.hp = 1});
  Battle::Shoot(*e.body, *battle.blade, 5, 2);
  // One second is well inside the 3 s freeze, so it is the hit and not the thaw that shatters the
  // enemy. The hit lands on the arm, yet the neck breaks as well.
  Seconds(battle.world, 1);
  Battle::Shoot(*e.arm, *battle.blade, 1);
  EXPECT_TRUE(e.hp->isDead);
  EXPECT_FALSE(e.neck->enabled());
}

// An ice hit takes only its ordinary damage, 5 - 1 = 4, unlike a direct FreezeEnemy call, which
// sets the health to 2.
TEST(EnemyIce, AFrozenEnemyThawsWhenItStillHasHealth) {
  Battle battle;
  Enemy e = battle.AddEnemy({.hp = 5});
  Battle::Shoot(*e.body, *battle.blade, 1, 2);
  EXPECT_EQ(e.hp->current_state, State::frozen);
  Seconds(battle.world, 3.1f);
  EXPECT_EQ(e.hp->current_state, State::normal);
  EXPECT_FLOAT_EQ(e.hp->hp, 4);
}

// The loss grows with time only until the effect ends: fire takes 1.5 after 1 s and stops at 1.5 x
// 2 = 3, poison takes 1 and stops at 2.
struct OverTimeCase {
  int type;
  float start_hp;
  float seconds;
  float expected_loss;
  State state_after;
};

std::string OverTimeName(const OverTimeCase& c) {
  // Only types 1 and 3 are used here; another type would be labelled poison.
  return (c.type == 1 ? std::string("fire_") : std::string("poison_")) + NumberForName(c.seconds) + "s";
}
void PrintTo(const OverTimeCase& c, std::ostream* os) { *os << OverTimeName(c); }

class EnemyOverTime : public ::testing::TestWithParam<OverTimeCase> {};

// The scene burns 1.5 a second for 2 s and poisons 1 a second for 2 s.
TEST_P(EnemyOverTime, LosesTheSceneRateForTheSceneDuration) {
  const OverTimeCase& c = GetParam();
  Battle battle;
  Enemy e = battle.AddEnemy({.hp = c.start_hp});
  // The hit itself does 0 damage, so the whole loss comes from the effect.
  Battle::Shoot(*e.body, *battle.blade, 0, c.type);
  Seconds(battle.world, c.seconds);
  // The tolerance allows for a frame or two at either end: one frame of fire takes 1.5 / 60 =
  // 0.025.
  EXPECT_NEAR(c.start_hp - e.hp->hp, c.expected_loss, 0.05f);
  EXPECT_EQ(e.hp->current_state, c.state_after);
}

INSTANTIATE_TEST_SUITE_P(Table, EnemyOverTime,
                         ::testing::Values(OverTimeCase{1, 10, 1, 1.5f, State::on_fire},
                                           OverTimeCase{1, 10, 3, 3, State::normal},
                                           OverTimeCase{3, 10, 1, 1, State::poisoned},
                                           OverTimeCase{3, 10, 3, 2, State::normal}),
                         [](const ::testing::TestParamInfo<OverTimeCase>& info) { return OverTimeName(info.param); });

// Each hit leaves 2 - 1 = 1 health. Fire uses that up in about 0.67 s and poison in 1 s, both
// before their 2 s run out.
TEST(EnemyOverTime, FireAndPoisonKillWithTheirOwnDeathAndNoHitIsCounted) {
  Battle battle;
  Enemy burnt = battle.AddEnemy({.hp = 2});
  Enemy poisoned = battle.AddEnemy({.hp = 2});
  Battle::Shoot(*burnt.body, *battle.blade, 1, 1);
  Battle::Shoot(*poisoned.body, *battle.blade, 1, 3);
  // Read after the two shots, so a rise would mean that the damage over time had been counted as a
  // hit.
  const int hits = Player_statistics::number_of_hits;
  Seconds(battle.world, 2.5f);
  EXPECT_TRUE(burnt.hp->isDead);
  EXPECT_TRUE(poisoned.hp->isDead);
  EXPECT_EQ(poisoned.hp->current_state, State::normal);  // the poison is taken off first
  EXPECT_EQ(Player_statistics::number_of_hits, hits);
  EXPECT_EQ(battle.panel->EarnedCoins(), 2 * 3);  // one reward each
}

// At 2.5 s the first poison is over. Had the second one restarted the clock, the enemy would still
// be poisoned and have lost about 2.5; had it stacked, the loss would also be above 2.
TEST(EnemyOverTime, ASecondPoisonWhilePoisonedChangesNothing) {
  Battle battle;
  Enemy e = battle.AddEnemy({.hp = 10});
  Battle::Shoot(*e.body, *battle.blade, 0, 3);
  Seconds(battle.world, 1);
  Battle::Shoot(*e.body, *battle.blade, 0, 3);
  Seconds(battle.world, 1.5f);
  EXPECT_EQ(e.hp->current_state, State::normal);
  EXPECT_NEAR(10 - e.hp->hp, 2, 0.05f);
}

// The streak and the headshot total are separate: the streak starts from the given value, the
// total from 0, as Battle resets the statistics.
struct HeadshotCase {
  const char* zone;
  float hp;
  bool frozen;
  int streak_before;
  int streak_after;
  int headshots_after;
  bool is_headshoted;
};

std::string HeadshotName(const HeadshotCase& c) {
  return std::string(c.zone) + "_hp" + NumberForName(c.hp) + (c.frozen ? "_frozen" : "") + "_streak" +
         std::to_string(c.streak_before);
}
void PrintTo(const HeadshotCase& c, std::ostream* os) { *os << HeadshotName(c); }

class HeadshotTable : public ::testing::TestWithParam<HeadshotCase> {};

// A lethal headshot adds one to the streak, a body hit clears it, lethal or not, and a headshot
// that leaves the enemy alive keeps it unchanged.
TEST_P(HeadshotTable, CountsTheStreakAsTheRulesSay) {
  const HeadshotCase& c = GetParam();
  Battle battle;
  Enemy e = battle.AddEnemy({.hp = c.hp});
  if (c.frozen) e.head->FreezeEnemy();  // health becomes exactly 2
  // Must come after Battle is constructed, because its constructor resets the statistics.
  Player_statistics::headshots_in_row = c.streak_before;
  Battle::Shoot(std::string(c.zone) == "head" ? *e.head : *e.body, *battle.blade, 1);
  EXPECT_EQ(Player_statistics::headshots_in_row, c.streak_after);
  EXPECT_EQ(Player_statistics::headshots_count, c.headshots_after);
  EXPECT_EQ(e.dead->is_headshoted, c.is_headshoted);
  EXPECT_EQ(Player_statistics::number_of_hits, 1);
}

// In the frozen row the 9 health first drops to 2, so a head hit of 1 x 2 is just enough to kill.
INSTANTIATE_TEST_SUITE_P(Table, HeadshotTable,
                         ::testing::Values(HeadshotCase{"head", 2, false, 1, 2, 1, true},    // lethal head
                                           HeadshotCase{"body", 1, false, 3, 0, 0, false},   // lethal body
                                           HeadshotCase{"head", 5, false, 2, 2, 0, false},   // head, no kill
                                           HeadshotCase{"head", 9, true, 2, 3, 1, true},     // frozen: 2 left
                                           HeadshotCase{"body", 5, false, 2, 0, 0, false}),  // body, no kill
                         [](const ::testing::TestParamInfo<HeadshotCase>& info) { return HeadshotName(info.param); });

// Freezing changes the rule: on an unfrozen enemy the same surviving headshot would leave the
// streak as it was.
TEST(HeadshotTable, AHitOnAFrozenEnemyThatDoesNotKillGrowsTheStreak) {
  Battle battle;
  Enemy e = battle.AddEnemy({.hp = 9});
  e.head->FreezeEnemy();
  Battle::Shoot(*e.head, *battle.blade, 0.5f);  // 1 of 2: not lethal
  EXPECT_EQ(Player_statistics::headshots_in_row, 1);
  EXPECT_FALSE(e.hp->isDead);
}

// Coins expected for one kill with a reward of 2. The gold bonus is a flat amount added at the end
// and is not multiplied.
struct CoinCase {
  bool headshot;
  bool by_ice_arrow;
  int streak_before;
  int gold;
  int coins;
};

std::string CoinName(const CoinCase& c) {
  return std::string(c.headshot ? "head" : "body") + (c.by_ice_arrow ? "_ice" : "") + "_streak" +
         std::to_string(c.streak_before) + "_gold" + std::to_string(c.gold);
}
void PrintTo(const CoinCase& c, std::ostream* os) { *os << CoinName(c); }

class CoinRule : public ::testing::TestWithParam<CoinCase> {};

// A body kill pays 2 plus the gold, whatever the streak was. With the ice flag it pays by the
// headshot rule, but the body hit has cleared the streak: (0 + 1) x 2 x 2 + 1 = 5.
TEST_P(CoinRule, PaysTheRewardTimesTheStreakForHeadshots) {
  const CoinCase& c = GetParam();
  Battle battle;
  battle.controller->gold_bonus_count = c.gold;
  Enemy e = battle.AddEnemy({.hp = 1, .money_reward = 2, .by_ice_arrow = c.by_ice_arrow});
  Player_statistics::headshots_in_row = c.streak_before;
  Battle::Shoot(c.headshot ? *e.head : *e.body, *battle.blade, 1);
  EXPECT_EQ(battle.panel->EarnedCoins(), c.coins);
}

// The streak is counted before paying: a headshot after one more pays (1 + 1 + 1) x 2 x reward.
INSTANTIATE_TEST_SUITE_P(Table, CoinRule,
                         ::testing::Values(CoinCase{false, false, 0, 0, 2}, CoinCase{false, false, 4, 1, 3},
                                           CoinCase{true, false, 0, 0, 8}, CoinCase{true, false, 1, 0, 12},
                                           CoinCase{true, false, 1, 1, 13}, CoinCase{false, true, 0, 1, 5}),
                         [](const ::testing::TestParamInfo<CoinCase>& info) { return CoinName(info.param); });

TEST(EnemyDeath, TheTutorialCountsItsOwnKills) {
  Battle battle;
  // Set after Battle is constructed, since its constructor marks the tutorial as completed.
  GlobalVariables::tutorial_is_completed = false;
  auto& tutorial = battle.world.CreateObject("Tutorial").AddComponent<Tutorial>();
  Enemy e = battle.AddEnemy({.hp = 1});
  Battle::Shoot(*e.body, *battle.blade);
  EXPECT_TRUE(e.hp->isDead);
  EXPECT_TRUE(tutorial.is_enemy_dead);
  EXPECT_TRUE(tutorial.is_player_can_touch_screen);
  EXPECT_EQ(battle.panel->EarnedCoins(), 0);
  EXPECT_EQ(Player_statistics::kills_count, 0);
}

// The flag alone does not divert a kill: without a Tutorial object in the world the ordinary
// reward of 3 is paid and the kill is counted.
TEST(EnemyDeath, ABattleWithNoTutorialRunningPaysEvenBeforeTheTutorialIsDone) {
  Battle battle;
  GlobalVariables::tutorial_is_completed = false;
  Enemy e = battle.AddEnemy({.hp = 1});
  Battle::Shoot(*e.body, *battle.blade);
  EXPECT_TRUE(e.hp->isDead);
  EXPECT_EQ(battle.panel->EarnedCoins(), 3);
  EXPECT_EQ(Player_statistics::kills_count, 1);
}

// An unfrozen enemy dies with its neck joint intact, a frozen one loses it. Each explosion counts
// as one hit.
TEST(EnemyExplosion, KillsWhateverTheHealthAndShattersAFrozenEnemy) {
  Battle battle;
  Enemy healthy = battle.AddEnemy({.hp = 1000});
  Enemy frozen = battle.AddEnemy({.hp = 1000});
  frozen.body->FreezeEnemy();
  healthy.body->TakeExplosionDamage();
  frozen.body->TakeExplosionDamage();
  EXPECT_TRUE(healthy.hp->isDead);
  EXPECT_TRUE(healthy.neck->enabled());
  EXPECT_TRUE(frozen.hp->isDead);
  EXPECT_FALSE(frozen.neck->enabled());
  EXPECT_EQ(Player_statistics::number_of_hits, 2);
}

// The head has the enemy's only joint. Tearing it off clears its parent altogether, unlike
// shattering, which keeps it under the root.
TEST(EnemyExplosion, TearsALimbOffOnlyWhenItHasAJoint) {
  Battle battle;
  Enemy e = battle.AddEnemy({.hp = 1000});
  e.head->TearBodyPart2();
  e.arm->TearBodyPart2();  // no joint: stays on
  EXPECT_EQ(e.head->transform().parent(), nullptr);
  EXPECT_FALSE(e.neck->enabled());
  EXPECT_EQ(e.arm->transform().parent(), &e.body->transform());
}

// The third enemy is already dead and paid for, so the event must not pay for it again: three
// rewards of 2 make 6. No frame runs between the event and the checks.
TEST(EnemyContinue, TheContinueBurnsEveryLivingEnemyAndPaysForEach) {
  Battle battle;
  Enemy a = battle.AddEnemy({.hp = 3, .money_reward = 2});
  Enemy b = battle.AddEnemy({.hp = 3, .money_reward = 2});
  Enemy gone = battle.AddEnemy({.hp = 1, .money_reward = 2});
  Battle::Shoot(*gone.body, *battle.blade);
  ContinueButton::OnDestroyEnemies.Raise();
  EXPECT_TRUE(a.hp->isDead);
  EXPECT_TRUE(b.hp->isDead);
  EXPECT_EQ(battle.panel->EarnedCoins(), 2 + 2 + 2);
}

}  // namespace
}  // namespace game
