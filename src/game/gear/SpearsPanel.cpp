/*
 * Gives the shared panel code the spear list, its chosen number, save keys and spawn function.
 */
#include "game/gear/SpearsPanel.hpp"

#include "game/gear/PlayerInventory.hpp"

namespace game {

GearList SpearsPanel::List() const {
  return {PlayerInventory::spears, PlayerInventory::current_spear_id, "spear_", "current_spear_id", &EquipOnPlayer::SpawnSpear};
}

}  // namespace game
