#include "game/menu_battle/ME_Destroyer.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"

namespace game {

void ME_Destroyer::OnTriggerEnter2D(engine::Collider2D& other) {
  // A projectile's collider may sit on one of its nodes: the whole projectile goes.
  if (other.CompareTag("Arrow")) {
    if (engine::Transform* whole = other.transform().root()) world().Destroy(&whole->gameObject());
  } else if (other.CompareTag("Ground")) {
    world().Destroy(&other.gameObject());
  }
}

}  // namespace game
