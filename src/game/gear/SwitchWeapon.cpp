/*
 * Passes the button's two numbers to its own selection, or else to the shared one; with neither, a
 * press does nothing.
 */
#include "game/gear/SwitchWeapon.hpp"

#include "game/gear/CurrentWeapon.hpp"

namespace game {

void SwitchWeapon::ChangehWeapon() {
  CurrentWeapon* current = current_weapon ? current_weapon.get() : CurrentWeapon::instance.get();
  if (current) current->ChangeCurrentWeapon(weapon_id, slot_id);
}

}  // namespace game
