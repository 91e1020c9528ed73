/*
 * Reads the arrow kind from the player's own panel, charges that panel for arrows spent, and sends
 * each launched arrow through DuelShotLeaves. Without a duel controller or a panel, the kind falls
 * back to 0 and spending does nothing.
 */
#include "game/duel/PlayerAimingBow_TwoPlayer.hpp"

#include "engine/core/world.hpp"
#include "game/duel/CurrentWeapon_TwoPlayers.hpp"
#include "game/duel/DuelProjectile.hpp"
#include "game/duel/PlayerWeaponController_TwoPlayers.hpp"

namespace game {
PlayerWeaponController_TwoPlayers* PlayerAimingBow_TwoPlayer::Controller() const {
  return dynamic_cast<PlayerWeaponController_TwoPlayers*>(player_weapon_controller.get());
}

CurrentWeapon_TwoPlayers* PlayerAimingBow_TwoPlayer::Panel() const {
  const PlayerWeaponController_TwoPlayers* controller = Controller();
  return controller ? controller->current_weapon.get() : nullptr;
}

int PlayerAimingBow_TwoPlayer::CurrentArrowKind() const {
  const CurrentWeapon_TwoPlayers* panel = Panel();
  return panel ? panel->current_weapon_id : 0;
}

void PlayerAimingBow_TwoPlayer::SpendArrow(int /*kind*/) {
  if (CurrentWeapon_TwoPlayers* panel = Panel()) panel->SpendArrow();
}

void PlayerAimingBow_TwoPlayer::Launched(const std::vector<engine::GameObject*>& shots, bool /*power_shot*/) {
  for (size_t i = 0; i < bulletInstances.size(); ++i) {
    // The first shot is left out: three shots fill slots 0 and 1 and clear 2 and 3, so nothing of
    // an earlier volley lingers.
    bulletInstances[i] = i + 1 < shots.size() ? shots[i + 1] : nullptr;
  }
  for (engine::GameObject* shot : shots) {
    if (!shot) continue;
    // The arrow leaves along its push; a mirrored archer's nocked arrow does not point there.
    if (mirrored) shot->transform().SetRotation(engine::math::AngleDeg(directionVector));
    // Each arrow needs its own retag; the repeated shield call has no effect, because the
    // controller remembers the first.
    DuelShotLeaves(*shot, player_weapon_controller.get());
  }
}

}  // namespace game
