/*
 * Checks a poison burst and the shells it throws. One test ticks a burst and measures how its
 * shells fly and how long the burst lasts; a parameterised one drops a single shell onto one kind
 * of target and compares what is left afterwards. Both use the same stand-alone shell template,
 * whose splash is a bare named object, so a splash is detected by looking that name up in the
 * world.
 */
#include <gtest/gtest.h>

#include <string>

#include "blast_fixture.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/weapons/PoisonBullets.hpp"
#include "game/weapons/PoisonedShell.hpp"

namespace game {
namespace {
using battletest::Enemy;
using blasttest::BlastField;
using State = E_hp::states;

// Divides the push in the expected launch speed, so the template and the check must share it.
constexpr float kShellMass = 1.25f;

engine::ObjectTemplate Marker(const char* name) {
  return [name](engine::World& w) -> engine::GameObject& { return w.CreateObject(name); };
}

// Without gravity a launched shell keeps its velocity, and one placed on a target stays there
// until the physics step reports the overlap.
engine::ObjectTemplate Shell() {
  return [](engine::World& w) -> engine::GameObject& {
    engine::GameObject& shell = w.CreateObject("shell");
    auto& body = shell.AddComponent<engine::Rigidbody2D>();
    body.SetMass(kShellMass);
    body.SetGravityScale(0);
    auto& round = shell.AddComponent<engine::CircleCollider2D>();
    round.SetRadius(0.2f);
    round.SetTrigger(true);
    shell.AddComponent<PoisonedShell>().poison_explosion = Marker("splash");
    return shell;
  };
}

TEST(PoisonBurst, ThrowsUpThreeSpreadingShellsAndGoesAfterFourSeconds) {
  BlastField field;
  engine::GameObject& burst = field.world.CreateObject("burst");
  burst.transform().SetPosition({3, -6, 0});
  burst.AddComponent<PoisonBullets>().poison_shell = Shell();
  engine::Ref<engine::GameObject> alive(&burst);
  field.world.Tick(kFrame);
  std::vector<engine::GameObject*> shells;
  for (auto* shell : field.world.FindObjectsOfType<PoisonedShell>()) shells.push_back(&shell->gameObject());
  ASSERT_EQ(shells.size(), 3u);
  battletest::Seconds(field.world, 0.05f);  // pushed in the physics step after they appear
  for (auto* shell : shells) {
    // Each starts at (u, 2.5) from the burst and is pushed by 300 x (u, 2.5) for one step, so it
    // flies straight out along its own offset (the test shells feel no gravity).
    const engine::Vec2 v = shell->GetComponent<engine::Rigidbody2D>()->velocity();
    const engine::Vec2 offset = shell->transform().position().xy() - engine::Vec2{3, -6};
    // 300 x 2.5 x 0.02 / 1.25 = 12 units a second upwards, the same for each shell whatever its u.
    EXPECT_NEAR(v.y, 300 * 2.5f * 0.02f / kShellMass, 1e-3f);
    // Along (u, 2.5) this ratio is u / 2.5, so the bound of 0.48 keeps u within 1.2 to either
    // side.
    EXPECT_LE(std::abs(v.x / v.y), 1.2f / 2.5f);
    // A zero cross product means the velocity is parallel to the offset from the burst.
    EXPECT_NEAR(engine::Vec2::Cross(offset, v), 0, 1e-3f);
  }
  // Brings the burst's age to a little over 3.85 s; the 0.3 s after that carries it past 4.
  battletest::Seconds(field.world, 3.8f);
  EXPECT_TRUE(alive);
  battletest::Seconds(field.world, 0.3f);
  EXPECT_FALSE(alive);
}

enum class Target { kHealthy, kPoisoned, kFrozen, kCorpse, kPlayer, kBareEnemyCollider };

struct ShellCase {
  const char* name;
  Target target;
  bool bursts;         // the shell splashes and is gone
  // For the player and the bare collider, this is the enemy standing apart, which must stay
  // normal.
  State state_after;   // of the enemy touched
};

void PrintTo(const ShellCase& c, std::ostream* os) { *os << c.name; }

class PoisonShell : public ::testing::TestWithParam<ShellCase> {};

TEST_P(PoisonShell, PoisonsOnlyTheLivingEnemyItTouches) {
  const ShellCase& c = GetParam();
  BlastField field;
  Enemy e = field.EnemyAt(4, 0);
  if (c.target == Target::kPoisoned) e.hp->PoisonEnemy();
  if (c.target == Target::kFrozen) e.hp->InstantlyFreezeEnemy();
  // 10 is more than the 5 health EnemyAt gives by default.
  if (c.target == Target::kCorpse) BlastField::Shoot(*e.body, *field.blade, 10);
  const float poison_left = e.hp->poisoning_time;
  engine::Vec2 at = e.body->transform().position().xy();
  if (c.target == Target::kPlayer) {
    // On the opposite side of the origin from the enemy, so the shell can meet only the player.
    at = field.PlayerAt(4, 180).body->transform().position().xy();
  } else if (c.target == Target::kBareEnemyCollider) {
    engine::GameObject& bare = field.world.CreateObject("bare");
    bare.tag = "Enemy";
    bare.transform().SetPosition({-5, 5, 0});
    bare.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::BodyType::kKinematic);
    bare.AddComponent<engine::CircleCollider2D>().SetRadius(0.3f);
    at = {-5, 5};
  }
  // The reference turns empty once the shell is destroyed, which is how its end is seen below.
  engine::Ref<engine::GameObject> shell(field.world.Instantiate(Shell(), {at, 0}, 0));
  battletest::Seconds(field.world, 0.05f);
  EXPECT_EQ(!shell, c.bursts);
  EXPECT_EQ(field.world.Find("splash") != nullptr, c.bursts);
  EXPECT_EQ(e.hp->current_state, c.state_after);
  // The state was poisoned beforehand and proves nothing here; only the remaining time shows that
  // the shell did not restart it.
  if (c.target == Target::kPoisoned) {
    EXPECT_LT(e.hp->poisoning_time, poison_left);  // not extended
  }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, PoisonShell,
    ::testing::Values(ShellCase{"healthy_enemy", Target::kHealthy, true, State::poisoned},
                      ShellCase{"poisoned_enemy", Target::kPoisoned, true, State::poisoned},
                      ShellCase{"frozen_enemy", Target::kFrozen, true, State::frozen},
                      // The burst rises from a corpse: its shells pass through the dead.
                      ShellCase{"corpse", Target::kCorpse, false, State::normal},
                      ShellCase{"player", Target::kPlayer, false, State::normal},
                      ShellCase{"enemy_collider_without_zone", Target::kBareEnemyCollider, false, State::normal}),
    [](const ::testing::TestParamInfo<ShellCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
