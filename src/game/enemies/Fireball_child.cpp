#include "game/enemies/Fireball_child.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/collision2d.hpp"
#include "game/enemies/FireballController.hpp"

namespace game {

void Fireball_child::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.CompareTag("Arrow")) CollideWithArrow(other);
}

void Fireball_child::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (collision.collider->CompareTag("Arrow")) CollideWithArrow(*collision.collider);
}

void Fireball_child::CollideWithArrow(engine::Collider2D& other) {
  // A ball that already went off (it reached the player in the same step) spares the arrow.
  if (isStack || !fireball_controller || fireball_controller->hasGoneOff()) return;
  isStack = true;
  engine::Transform* parent = other.transform().parent();
  world().Destroy(parent ? &parent->gameObject() : &other.gameObject());
  fireball_controller->GoOff(transform().position().xy(), transform().rotation());
}

}  // namespace game
