/*
 * Turns the dispatcher's touch calls into the drag steps of the base controller. A drag starts
 * with TouchStart, updates through TouchMove and finishes in TouchEnd or TouchCancel, with
 * isAiming marking it as open.
 */
#include "game/duel/PlayerWeaponController_TwoPlayers.hpp"

#include "game/battle/PlayerAimingBow.hpp"
#include "game/duel/CurrentWeapon_TwoPlayers.hpp"
#include "game/duel/EnergyShield_TwoPlayers.hpp"
#include "game/gear/PlayerWeapons.hpp"
#include "game/gear/LinkingScriptForWeapons.hpp"

namespace game {

void PlayerWeaponController_TwoPlayers::Start() {
  if (const LinkingScriptForWeapons* link = LinkingScriptForWeapons::Inst.get()) {
    current_weapon = link->PanelOf(player_number);
  }
  // The panel and the weapon slots are linked before the base Start runs.
  if (CurrentWeapon_TwoPlayers* panel = current_weapon.get()) {
    player_weapons = panel->player_weapons;
    panel->Linking_With_CurrentWeapon(*this);
    panel->SetArrowEffect();
  }
  PlayerWeaponController::Start();
}

void PlayerWeaponController_TwoPlayers::TouchStart() {
  if (!TakesInput() || isAiming) return;
  isAiming = true;
  DragBegan();
}

void PlayerWeaponController_TwoPlayers::TouchMove(engine::Vec2 from, engine::Vec2 to) {
  if (!TakesInput()) return;
  pos1 = from;
  pos2 = to;
  DragMoved();
}

void PlayerWeaponController_TwoPlayers::TouchEnd() {
  // Without an open drag there is nothing to shoot, so a lift after a refused TouchStart is
  // ignored.
  if (!TakesInput() || !isAiming) return;
  isAiming = false;
  DragEnded();
}

// The drawn bow is lowered; a spear or a star held ready stays ready.
void PlayerWeaponController_TwoPlayers::TouchCancel() {
  isAiming = false;
  // Asks only whether the player is alive, not TakesInput, so a frozen player's bow is lowered
  // too.
  if (!is_Dead && current_weapon_type == weapons_type::bow && player_aiming_bow) player_aiming_bow->LowerBow();
}

void PlayerWeaponController_TwoPlayers::KillPlayer() {
  is_Dead = true;
  isAiming = false;
  PlayerWeaponController::KillPlayer();
  DeactivateEnergyShield();
}

void PlayerWeaponController_TwoPlayers::DeactivateEnergyShield() {
  // The first shot and death both come here; the flag lets only the first call lower the shield.
  if (enegry_shield_is_deactivated) return;
  enegry_shield_is_deactivated = true;
  if (energy_shield) energy_shield->Deactivate();
}

}  // namespace game
