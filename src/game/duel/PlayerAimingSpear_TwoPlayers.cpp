/*
 * Passes each thrown spear to DuelShotLeaves along with its thrower's controller.
 */
#include "game/duel/PlayerAimingSpear_TwoPlayers.hpp"

#include "game/duel/DuelProjectile.hpp"

namespace game {

void PlayerAimingSpear_TwoPlayers::Thrown(engine::GameObject& projectile) { DuelShotLeaves(projectile, player_weapon_controller.get()); }

}  // namespace game
