/*
 * Ties a player's weapon panel to the archer currently alive and turns the selection into an arrow
 * effect, a spent arrow or a panel animation.
 */
#include "game/duel/CurrentWeapon_TwoPlayers.hpp"

#include "game/duel/PlayerWeaponController_TwoPlayers.hpp"
#include "game/gear/PlayerWeapons.hpp"

namespace game {

PlayerWeaponController_TwoPlayers* CurrentWeapon_TwoPlayers::Archer() const {
  // Gives null for an empty reference or another controller type, and RefusesChange then refuses.
  return dynamic_cast<PlayerWeaponController_TwoPlayers*>(player_weapon_controller.get());
}

bool CurrentWeapon_TwoPlayers::RefusesChange() const {
  const PlayerWeaponController_TwoPlayers* archer = Archer();
  return !archer || archer->is_Dead || archer->isFrozen();
}

void CurrentWeapon_TwoPlayers::Linking_With_CurrentWeapon(PlayerWeaponController_TwoPlayers& controller) {
  player_weapon_controller = &controller;
  arrow_effects = controller.arrow_effects;
}

void CurrentWeapon_TwoPlayers::SetArrowEffect() {
  // Ids count from 1 and the list from 0: id 1 shows slot 0, while id 0 gives -1 and shows
  // nothing.
  const int index = current_weapon_id - 1;
  if (index >= 0 && index < static_cast<int>(arrow_effects.size()) && arrow_effects[index]) {
    arrow_effects[index]->SetActive(true);
  }
}

void CurrentWeapon_TwoPlayers::SpendArrow() {
  if (player_weapons) player_weapons->SpendArrow(current_weapon_id);
}

void CurrentWeapon_TwoPlayers::Reset_Weapon_1_anim() {
  if (!weapon_1_anim || !player_weapons || !player_weapons->CarriesSecondWeapon()) return;
  // Both triggers are cleared first so that an unused second_weapon cannot play after the return
  // to the first.
  weapon_1_anim->ResetTrigger("first_weapon");
  weapon_1_anim->ResetTrigger("second_weapon");
  weapon_1_anim->SetTrigger("first_weapon");
}

}  // namespace game
