/*
 * Reports a platform's removal to `e_dead` by one of two routes: Kill does so directly, while any
 * other destruction reports from OnDestroy, except during an exit or reload.
 */
#include "game/enemies/EnemyPlatform.hpp"

#include "engine/core/world.hpp"
#include "game/battle/E_dead.hpp"
#include "game/state/GlobalVariables.hpp"

namespace game {
namespace {
constexpr float kPlatformLifetimeAfterDeath = 4.0f;
}  // namespace

void EnemyPlatform::Kill() {
  if (isUsed) return;
  // Set before Destroy, so that OnDestroy does not report the same enemy again.
  isUsed = true;
  world().Destroy(&gameObject());
  if (e_dead) e_dead->DestroyEnemy();
}

void EnemyPlatform::DestroyAfterTime() { world().Destroy(&gameObject(), kPlatformLifetimeAfterDeath); }

void EnemyPlatform::OnDestroy() {
  if (GlobalVariables::is_exit_or_reload || isUsed) return;
  if (!e_dead || e_dead->gameObject().isDestroying()) return;
  e_dead->DestroyAfterTime();
}

}  // namespace game
