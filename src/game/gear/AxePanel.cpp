/*
 * Points the second weapon panel at the axe list, the current axe and its spawner.
 */
#include "game/gear/AxePanel.hpp"

#include "game/gear/PlayerInventory.hpp"

namespace game {

GearList AxePanel::List() const {
  return {PlayerInventory::axes, PlayerInventory::current_axe_id, "axe_", "current_axe_id", &EquipOnPlayer::SpawnAxe};
}

}  // namespace game
