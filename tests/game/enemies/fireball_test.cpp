/*
 * Checks when a thrown fireball explodes and what its blast reaches. A test places the ball, a
 * player, an enemy or an arrow in a BlastField, then either advances the world or calls the ball's
 * collision handlers itself. Afterwards it asks whether the ball is gone, how many fire explosions
 * were counted and who died or caught fire. Weak references taken before the run let it ask about
 * objects that may have been destroyed.
 */
#include <gtest/gtest.h>

#include "content/templates/arrow_templates.hpp"
#include "content/templates/fireball.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/enemies/FireballController.hpp"
#include "game/enemies/Fireball_child.hpp"
#include "game/weapons/blast_fixture.hpp"

namespace game {
namespace {
using battletest::Enemy;
using battletest::Player;
using battletest::Seconds;
using blasttest::BlastField;
using Kind = Explosion::Kind;

// Returns a bare reference, so a test that lets the ball go off must hold it in a Ref before time
// advances.
engine::GameObject& Fireball(BlastField& field, engine::Vec2 at, engine::Vec2 velocity) {
  engine::GameObject& ball = *field.world.Instantiate(content::FireballTemplate(), {at, 0}, 0);
  ball.GetComponent<engine::Rigidbody2D>()->SetVelocity(velocity);
  return ball;
}

// One of the player's ordinary arrows, flying along +x.
engine::GameObject& Arrow(BlastField& field, engine::Vec2 at, float speed) {
  engine::GameObject& arrow = *field.world.Instantiate(content::ArrowTemplates()[0], {at, 0}, 0);
  auto* body = arrow.GetComponent<engine::Rigidbody2D>();
  body->SetGravityScale(0);
  body->SetVelocity({speed, 0});
  return arrow;
}

// Skips blasts already marked for destruction, so the count holds even between two calls in the
// same frame.
size_t Blasts(engine::World& world) {
  size_t live = 0;
  for (auto* blast : world.FindObjectsOfType<Explosion>()) live += blast->gameObject().isDestroying() ? 0 : 1;
  return live;
}

TEST(Fireball, GoesOffOnThePlayerInAFireBlastThatKillsThePlayer) {
  BlastField field;
  Player p = field.PlayerAt(0, 0);
  Enemy bystander = field.EnemyAt(3, 180);
  // From 1.2 units away at 12 units a second the ball needs about 0.1 s, well within the 0.3 s
  // run.
  engine::Ref<engine::GameObject> ball(&Fireball(field, {-1.2f, 0.2f}, {12, 0}));
  Seconds(field.world, 0.3f);
  EXPECT_FALSE(ball);
  EXPECT_TRUE(p.hp->isDead);
  EXPECT_EQ(Explosion::Count(Kind::fire), 1);
  EXPECT_EQ(bystander.hp->current_state, E_hp::states::on_fire);
}

TEST(Fireball, ShotDownByAnArrowGoesOffWhereItWasStruck) {
  BlastField field;
  Player p = field.PlayerAt(20, 180);
  Enemy near = field.EnemyAt(3, 90);
  engine::GameObject& ball = Fireball(field, {0, 0}, {0, 0});
  // Without gravity the ball hangs at the origin, and the arrow covers its 3 units at 30 units a
  // second in 0.1 s.
  ball.GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
  engine::Ref<engine::GameObject> ball_ref(&ball);
  engine::Ref<engine::GameObject> arrow(&Arrow(field, {-3, 0}, 30));
  Seconds(field.world, 0.2f);
  EXPECT_FALSE(ball_ref);
  EXPECT_FALSE(arrow);  // the arrow goes with the ball
  EXPECT_EQ(Explosion::Count(Kind::fire), 1);
  EXPECT_EQ(near.hp->current_state, E_hp::states::on_fire);
  EXPECT_FALSE(p.hp->isDead);
}

TEST(Fireball, TouchedByThePlayerAndAnArrowInOneStepGoesOffOnce) {
  BlastField field;
  Player p = field.PlayerAt(0, 0);
  // The ball on the player's zone, an arrow at rest in its listener on the other side.
  engine::Ref<engine::GameObject> ball(&Fireball(field, {-0.3f, 0}, {0, 0}));
  ball->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
  Arrow(field, {-1.6f, 0}, 0);
  // Neither body moves, so both contacts exist from the start and a count of 1 means the second
  // set off nothing more.
  Seconds(field.world, 0.05f);
  EXPECT_FALSE(ball);
  EXPECT_EQ(Explosion::Count(Kind::fire), 1);
  EXPECT_TRUE(p.hp->isDead);
}

TEST(Fireball, AnArrowAfterTheBallWentOffChangesNothing) {
  BlastField field;
  engine::GameObject& ball = Fireball(field, {0, 5}, {0, 0});
  engine::GameObject& arrow = Arrow(field, {-8, 5}, 0);
  engine::Ref<engine::GameObject> arrow_ref(&arrow);
  auto* controller = ball.GetComponent<FireballController>();
  auto* listener = ball.GetComponentInChildren<Fireball_child>();
  ASSERT_NE(listener, nullptr);
  // Both reactions within one frame, the player's first.
  auto* zone = arrow.GetComponent<engine::Collider2D>();
  // Direct calls fix the order of the two reactions, and no tick runs between them that could
  // remove the ball.
  controller->CollideWithPlayer(*zone);
  listener->CollideWithArrow(*zone);
  EXPECT_EQ(Blasts(field.world), 1u);
  field.world.Tick(kFrame);
  EXPECT_TRUE(arrow_ref);  // spared: the ball had already gone off
  EXPECT_EQ(Explosion::Count(Kind::fire), 1);
}

}  // namespace
}  // namespace game
