/*
 * Supplies the base gear panel with the helmet list and works out which lock holds a helmet back:
 * the apples lock is asked first, then the base panel's own, then headshots, and the first text
 * that is not empty wins.
 */
#include "game/gear/HelmetsPanel.hpp"

#include "game/gear/PlayerInventory.hpp"
#include "game/gear/Player_statistics.hpp"

namespace game {

GearList HelmetsPanel::List() const {
  return {PlayerInventory::helmets, PlayerInventory::current_helmet_id, "helmet_", "current_helmet_id", &EquipOnPlayer::SpawnHat};
}

std::string HelmetsPanel::HeldLock(int n) const {
  std::string lock = HeldLockText(lock_apples_slots, target_apples_values, n, Player_statistics::total_apples_count,
                                  {"Hit ", " apples"});
  if (lock.empty()) lock = WornGearPanel::HeldLock(n);
  if (lock.empty()) {
    lock = HeldLockText(lock_headshots_slots, target_headshots_values, n, Player_statistics::total_headshots_count,
                        {"Make ", " headshots"});
  }
  return lock;
}

}  // namespace game
