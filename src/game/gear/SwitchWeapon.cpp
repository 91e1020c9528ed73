#include "game/gear/SwitchWeapon.hpp"

#include "game/gear/CurrentWeapon.hpp"

namespace game {

void SwitchWeapon::ChangehWeapon() {
  if (CurrentWeapon* current = CurrentWeapon::instance.get()) current->ChangeCurrentWeapon(weapon_id, slot_id);
}

}  // namespace game
