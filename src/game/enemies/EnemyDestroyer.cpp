/*
 * Kills the linked platform when this trigger meets an object named `EnemyDestroyer`.
 */
#include "game/enemies/EnemyDestroyer.hpp"

#include "engine/physics/collider2d.hpp"
#include "game/enemies/EnemyPlatform.hpp"

namespace game {

void EnemyDestroyer::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject().name == "EnemyDestroyer" && enemy_platform) enemy_platform->Kill();
}

}  // namespace game
