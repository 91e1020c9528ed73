#include <gtest/gtest.h>

#include <string>

#include "blast_fixture.hpp"
#include "engine/physics/box_collider2d.hpp"

namespace game {
namespace {
using battletest::Enemy;
using battletest::Player;
using blasttest::BlastField;
using Kind = Explosion::Kind;

// Nearest edges of the fixture's enemies from the blast, each on its own bearing: either side of
// each kind's reach (1 for the heart, 3 plain, 5 fire and poison, 6 black hole, 8 ice).
constexpr float kDistances[] = {0.9f, 2.9f, 3.1f, 4.9f, 5.1f, 5.9f, 6.1f, 7.9f, 8.1f};
// Inside the reach of fire, ice, poison and the black hole, but outside that of a plain blast,
// which ends between 2.9 and 3.1.
constexpr float kPlayerDistance = 4.0f;

// Sets no flag, which leaves the blast plain. The helpers share one signature so that a table row
// can hold any of them.
void Plain(Explosion&) {}
void Lightning(Explosion& e) { e.is_lightning = true; }
void Fire(Explosion& e) { e.is_fire_explosion = true; }
void Ice(Explosion& e) { e.is_ice_explosion = true; }
void Poison(Explosion& e) { e.is_poison_explosion = true; }
void BlackHole(Explosion& e) { e.is_black_hole_explosion = true; }

// One letter per victim: D dead, S shattered (dead while frozen), F burning, I frozen at 2 health,
// P poisoned, - untouched.
template <class Health>
char Outcome(const Health& hp, float full_health) {
  // Death is tested before the state, since a victim killed while frozen has to show as S, not I.
  if (hp.isDead) return hp.isFrozen() ? 'S' : 'D';
  switch (hp.current_state) {
    case Health::states::on_fire: return 'F';
    // Frozen counts only with health at exactly 2; another value gives '?', which matches no row
    // and so fails the test.
    case Health::states::frozen: return hp.hp == 2 ? 'I' : '?';
    case Health::states::poisoned: return 'P';
    case Health::states::normal: return hp.hp == full_health ? '-' : '?';
  }
  return '?';
}

struct ReachCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table must capture nothing.
  void (*flags)(Explosion&);
  // Lightning is expected under Kind::plain: it has the same reach and shares the count.
  Kind counted_as;
  // For example, "DFFF--" is death at 0.9, burning at 2.9, 3.1 and 4.9, and nothing from 5.1 on,
  // which puts the edge of the fire between 4.9 and 5.1.
  const char* enemies;  // at kDistances
  char player;          // at kPlayerDistance
};

void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.name; }

class BlastReach : public ::testing::TestWithParam<ReachCase> {};

TEST_P(BlastReach, TreatsEachZoneInReachByItsKind) {
  const ReachCase& c = GetParam();
  BlastField field;
  std::vector<Enemy> enemies;
  for (size_t i = 0; i < std::size(kDistances); ++i) enemies.push_back(field.EnemyAt(kDistances[i], 20.0f + 40.0f * i));
  Player player = field.PlayerAt(kPlayerDistance, 90);
  // An "Enemy"-tagged collider with no hit zone sits in every blast's heart and is passed over.
  engine::GameObject& bare = field.world.CreateObject("bare");
  bare.tag = "Enemy";
  bare.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::BodyType::kKinematic);
  bare.AddComponent<engine::BoxCollider2D>().SetTrigger(true);

  engine::Ref<engine::GameObject> blast(&field.Blast(c.flags));
  std::string seen;
  for (const Enemy& e : enemies) seen += Outcome(*e.hp, 5);
  EXPECT_EQ(seen, c.enemies);
  EXPECT_EQ(Outcome(*player.hp, 10), c.player);
  EXPECT_EQ(Explosion::Count(c.counted_as), 1);

  battletest::Seconds(field.world, 0.2f);
  EXPECT_FALSE(blast);  // gone 0.1 s after it started, having acted once
  for (int k = 0; k < Explosion::kKindCount; ++k) {
    EXPECT_EQ(Explosion::Count(static_cast<Kind>(k)), static_cast<Kind>(k) == c.counted_as ? 1 : 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BlastReach,
    ::testing::Values(ReachCase{"plain", Plain, Kind::plain, "DD-------", '-'},
                      ReachCase{"lightning", Lightning, Kind::plain, "DD-------", '-'},
                      // The player is never set burning.
                      ReachCase{"fire", Fire, Kind::fire, "DFFF-----", '-'},
                      ReachCase{"ice", Ice, Kind::ice, "SIIIIIII-", 'I'},
                      ReachCase{"poison", Poison, Kind::poison, "DPPP-----", 'P'},
                      ReachCase{"black_hole", BlackHole, Kind::black_hole, "DDDDDD---", 'D'},
                      // Fire is tested before ice, ice before poison, poison before the black hole.
                      ReachCase{"fire_wins_over_ice", [](Explosion& e) { Fire(e); Ice(e); }, Kind::fire, "DFFF-----", '-'},
                      ReachCase{"ice_wins_over_poison", [](Explosion& e) { Ice(e); Poison(e); }, Kind::ice, "SIIIIIII-",
                                'I'},
                      ReachCase{"poison_wins_over_black_hole", [](Explosion& e) { Poison(e); BlackHole(e); },
                                Kind::poison, "DPPP-----", 'P'}),
    [](const ::testing::TestParamInfo<ReachCase>& info) { return std::string(info.param.name); });

TEST(BlastKills, AFrozenEnemyCaughtByAKillingBlastShatters) {
  BlastField field;
  Enemy frozen = field.EnemyAt(1, 0);
  // The same distance on the opposite side, but not frozen: its neck must hold, so the shattering
  // comes from the ice and not from the blast alone.
  Enemy normal = field.EnemyAt(1, 180);
  frozen.hp->InstantlyFreezeEnemy();
  field.Blast(Plain);
  EXPECT_TRUE(frozen.hp->isDead);
  EXPECT_FALSE(frozen.neck->enabled());  // the body fell apart
  EXPECT_TRUE(normal.hp->isDead);
  EXPECT_TRUE(normal.neck->enabled());
}

TEST(BlastKills, ASecondZoneOfTheSameVictimIsNoSecondKill) {
  BlastField field;
  Enemy e = field.EnemyAt(1, 0);
  // Gives the enemy a second zone for the blast to find, besides the body's. The kill and its
  // coins must still be counted once.
  auto& head = e.head->gameObject().AddComponent<engine::CircleCollider2D>();
  head.SetRadius(blasttest::kZoneRadius);
  head.SetTrigger(true);
  field.Blast(Plain);
  EXPECT_TRUE(e.hp->isDead);
  EXPECT_EQ(Player_statistics::kills_count, 1);
  EXPECT_EQ(field.panel->EarnedCoins(), e.dead->money_reward);
}

TEST(IceBlast, LeavesTheDeadDead) {
  BlastField field;
  Enemy corpse = field.EnemyAt(4, 0, 1);
  Player fallen = field.PlayerAt(4, 180, 1);
  BlastField::Shoot(*corpse.body, *field.blade, 3);
  fallen.body->TakeHit(*field.enemy_blade, 0, 0, 3);
  // The checks below mean something only if both are dead before the ice comes, so the test stops
  // here otherwise.
  ASSERT_TRUE(corpse.hp->isDead);
  ASSERT_TRUE(fallen.hp->isDead);
  field.Blast(Ice);
  for (float hp : {corpse.hp->hp, fallen.hp->hp}) EXPECT_LE(hp, 0);  // no health handed back
  EXPECT_FALSE(corpse.hp->isFrozen());
  EXPECT_FALSE(fallen.hp->isFrozen());
  battletest::Seconds(field.world, 4);  // nothing thaws into a second death
  // The one kill is the enemy's, from the shot; the player's death adds none.
  EXPECT_EQ(Player_statistics::kills_count, 1);
}

TEST(IceBlast, FreezesThePlayerForTwoSecondsAtTwoHealth) {
  BlastField field;
  Player p = field.PlayerAt(5, 0);
  field.Blast(Ice);
  EXPECT_FLOAT_EQ(p.hp->hp, 2);
  // Still frozen after 1.9 s and free after 2.1 s, which brackets the two seconds.
  battletest::Seconds(field.world, 1.9f);
  EXPECT_TRUE(p.hp->isFrozen());
  battletest::Seconds(field.world, 0.2f);
  EXPECT_FALSE(p.hp->isFrozen());
  EXPECT_FALSE(p.hp->isDead);
}

TEST(FireBlast, KillsThePlayerInItsHeart) {
  BlastField field;
  // At 0.9 the fire kills; at 4, in the table above, it leaves the player untouched.
  Player p = field.PlayerAt(0.9f, 0);
  field.Blast(Fire);
  EXPECT_TRUE(p.hp->isDead);
}

}  // namespace
}  // namespace game
