/*
 * Destroys this object's parent when the collider it enters is named "EnemyDestroyer", or the
 * object itself when it has no parent.
 */
#include "game/menu_battle/ME_Enemy_Destroyer.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"

namespace game {

void ME_Enemy_Destroyer::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject().name != "EnemyDestroyer") return;
  engine::Transform* parent = transform().parent();
  world().Destroy(parent ? &parent->gameObject() : &gameObject());
}

}  // namespace game
