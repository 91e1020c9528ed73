/*
 * Sets off the fireball's blast once, on touching a collider tagged Player or when another
 * component calls GoOff.
 */
#include "game/enemies/FireballController.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"

namespace game {

void FireballController::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.CompareTag("Player")) CollideWithPlayer(other);
}

void FireballController::CollideWithPlayer(engine::Collider2D&) {
  GoOff(transform().position().xy(), transform().rotation());
}

void FireballController::GoOff(engine::Vec2 at, float rotation) {
  if (isStack) return;
  isStack = true;
  // `at` has no depth, so the blast takes the ball's own z.
  if (explosion) world().Instantiate(explosion, {at, transform().position().z}, rotation);
  world().Destroy(&gameObject());
}

}  // namespace game
