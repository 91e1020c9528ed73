#pragma once
// What the player owns and carries, for the whole run. LoadInventory fills it from the save; the
// parts that change it write their own keys at once. Until the loader runs every field holds its
// first-run value and every list its full length, so nothing indexes an empty list.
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
  static inline std::vector<int32_t> protective_skills = std::vector<int32_t>(6, 0);
};

}  // namespace game
