/*
 * Passes each thrown shuriken to DuelShotLeaves, with the thrower's controller to find the shield.
 */
#include "game/duel/PlayerAimingShuriken_TwoPLayers.hpp"

#include "game/duel/DuelProjectile.hpp"

namespace game {

void PlayerAimingShuriken_TwoPLayers::Thrown(engine::GameObject& projectile) { DuelShotLeaves(projectile, player_weapon_controller.get()); }

}  // namespace game
