#pragma once
// What the player owns and carries, for the whole run. Loading it from the save and writing it
// back belong to the inventory loader; until it has run every field holds its first-run value.
#include <cstdint>
#include <vector>

namespace game {

class PlayerInventory {
 public:
  static inline int32_t money_count = 0;
  static inline std::vector<int32_t> weapon_slots = {0, 0, 0};
  static inline std::vector<int32_t> weapon_counts = std::vector<int32_t>(7, 0);
  static inline int32_t current_helmet_id = 0;
  static inline std::vector<int32_t> helmets = std::vector<int32_t>(36, 0);
  static inline int32_t current_bow_id = 0;
  static inline std::vector<int32_t> bows = std::vector<int32_t>(11, 0);
  static inline int32_t current_spear_id = 0;
  static inline std::vector<int32_t> spears = std::vector<int32_t>(14, 0);
  static inline int32_t current_shuriken_id = 0;
  static inline std::vector<int32_t> shurikens = std::vector<int32_t>(10, 0);
  static inline int32_t current_axe_id = 0;
  static inline std::vector<int32_t> axes = std::vector<int32_t>(5, 0);
  static inline int32_t player_second_weapon = 0;
  static inline int32_t current_protective_skill = -1;
};

}  // namespace game
