#include "game/gear/PlayerWeapons.hpp"

#include <string>

#include "engine/storage/player_prefs.hpp"
#include "game/gear/PlayerInventory.hpp"

namespace game {
namespace {
bool IsSpecialKind(int arrow_id) {
  return arrow_id > 0 && arrow_id < static_cast<int>(PlayerInventory::weapon_counts.size());
}
}  // namespace

void PlayerWeapons::SpendArrow(int arrow_id) {
  if (!IsSpecialKind(arrow_id)) return;
  int32_t& stock = PlayerInventory::weapon_counts[arrow_id];
  if (stock > 0) --stock;
}

void PlayerWeapons::SaveWeapons() {
  for (int slot = 1; slot <= 2; ++slot) {
    const int kind = PlayerInventory::weapon_slots[slot];
    if (!IsSpecialKind(kind)) continue;
    engine::PlayerPrefs::SetInt("weapon_count_" + std::to_string(kind), PlayerInventory::weapon_counts[kind]);
  }
}

}  // namespace game
