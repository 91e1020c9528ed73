/*
 * Turns a trigger contact into one poisoning: the touched object's zone and its hp decide before
 * anything is spawned or destroyed.
 */
#include "game/weapons/PoisonedShell.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/battle/E_criticalPoint.hpp"
#include "game/battle/E_hp.hpp"

namespace game {

void PoisonedShell::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.CompareTag("Enemy")) CollideWithEnemy(other);
}

void PoisonedShell::CollideWithEnemy(engine::Collider2D& other) {
  auto* zone = other.gameObject().GetComponent<E_criticalPoint>();
  // Enemy parts with no zone or no hp let the shell through as well.
  if (!zone || !zone->hp || zone->hp->isDead) return;
  if (poison_explosion) world().Instantiate(poison_explosion, transform().position(), transform().rotation());
  zone->PoisonEnemy();
  world().Destroy(&gameObject());
}

}  // namespace game
