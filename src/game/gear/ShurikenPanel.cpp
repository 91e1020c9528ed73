/*
 * Gives the shared panel code the shuriken list, its chosen number, save keys and spawn function.
 */
#include "game/gear/ShurikenPanel.hpp"

#include "game/gear/PlayerInventory.hpp"

namespace game {

GearList ShurikenPanel::List() const {
  return {PlayerInventory::shurikens, PlayerInventory::current_shuriken_id, "shuriken_", "current_shuriken_id", &EquipOnPlayer::SpawnShuriken};
}

}  // namespace game
