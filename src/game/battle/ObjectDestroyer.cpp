/*
 * Destroys what enters its trigger or collides with it. The two callbacks differ only in the
 * target: the trigger looks at the tags and may pick the parent.
 */
#include "game/battle/ObjectDestroyer.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/collision2d.hpp"

namespace game {

void ObjectDestroyer::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject& object = other.gameObject();
  const bool projectile = other.CompareTag("Arrow") || other.CompareTag("e_arrow");
  engine::Transform* parent = object.transform().parent();
  // A projectile whose collider sits on a child goes whole.
  world().Destroy(projectile && parent ? &parent->gameObject() : &object);
}

void ObjectDestroyer::OnCollisionEnter2D(const engine::Collision2D& collision) {
  // Takes the object as it is, without going up to a parent.
  world().Destroy(&collision.gameObject());
}

}  // namespace game
