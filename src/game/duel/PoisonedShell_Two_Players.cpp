#include "game/duel/PoisonedShell_Two_Players.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/battle/PlayerCriticalPointD.hpp"
#include "game/battle/PlayerHPD.hpp"

namespace game {

void PoisonedShell_Two_Players::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.CompareTag("Player")) {
    PoisonedShell::OnTriggerEnter2D(other);
    return;
  }
  auto* zone = other.gameObject().GetComponent<PlayerCriticalPointD>();
  // As with enemies, a corpse is passed through: the shells rise from a body poisoned to death.
  if (!zone || !zone->hp || zone->hp->isDead || gameObject().isDestroying()) return;
  if (poison_explosion) world().Instantiate(poison_explosion, transform().position(), transform().rotation());
  zone->PoisonEnemy();
  world().Destroy(&gameObject());
}

}  // namespace game
