#include "game/duel/DuelProjectile.hpp"

#include "engine/core/tweens.hpp"
#include "engine/core/world.hpp"
#include "game/duel/PlayerWeaponController_TwoPlayers.hpp"

namespace game {

void DuelShotLeaves(engine::GameObject& projectile, PlayerWeaponController* shooter) {
  // The timer rides on the projectile itself: a quick second shot leaves the first one's alone,
  // and a projectile gone by then is simply not there to retag.
  projectile.world().tweens().DelayedCall(projectile, kDuelRetagDelay, [&projectile] { projectile.tag = "e_arrow"; });
  if (auto* duel = dynamic_cast<PlayerWeaponController_TwoPlayers*>(shooter)) duel->DeactivateEnergyShield();
}

}  // namespace game
