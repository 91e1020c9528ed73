/*
 * Points the worn gear panel at the bow list, the current bow and its spawner.
 */
#include "game/gear/BowsPanel.hpp"

#include "game/gear/PlayerInventory.hpp"

namespace game {

GearList BowsPanel::List() const {
  return {PlayerInventory::bows, PlayerInventory::current_bow_id, "bow_", "current_bow_id", &EquipOnPlayer::SpawnBow};
}

}  // namespace game
