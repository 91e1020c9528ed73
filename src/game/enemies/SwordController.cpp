/*
 * Turns a trigger touch on something tagged Player into at most one hit. A line from the sword's
 * own position to `point` is searched for the first player collider, and that crossing gives the
 * place for the damage and the flash. isStack is set only when the line finds one, so a touch the
 * line misses leaves the sword armed.
 */
#include "game/enemies/SwordController.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/physics2d.hpp"
#include "game/battle/PlayerCriticalPointD.hpp"

namespace game {
namespace {
constexpr float kMiniExplosionLifetime = 0.04f;
}  // namespace

void SwordController::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.CompareTag("Player") && !isStack) CollideWithPlayer(other);
}

void SwordController::CollideWithPlayer(engine::Collider2D&) {
  const engine::Vec2 from = transform().position().xy();
  const engine::Vec2 to = point ? point->transform().position().xy() : from;
  for (const engine::RaycastHit2D& hit : engine::Physics2D::LinecastAll(world(), from, to)) {
    if (!hit.collider->CompareTag("Player")) continue;
    isStack = true;
    if (blood) blood->SetActive(true);
    if (auto* own = gameObject().GetComponentInChildren<engine::Collider2D>(true)) own->SetEnabled(false);
    const float rotation = swordRigidbody ? swordRigidbody->rotation() : transform().rotation();
    if (auto* zone = hit.collider->gameObject().GetComponent<PlayerCriticalPointD>()) {
      zone->TakeHitFromSword(hit.point, rotation);
    }
    if (mini_explosion) {
      if (engine::GameObject* flash = world().Instantiate(mini_explosion, {hit.point, 0}, rotation)) {
        world().Destroy(flash, kMiniExplosionLifetime);
      }
    }
    // Ending at the first player collider keeps one stroke from striking further zones the line
    // also crosses.
    return;
  }
}

}  // namespace game
