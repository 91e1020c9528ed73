/*
 * Every member is static, so the program shares one set of numbers and needs no object. Initialize
 * must run before the first save: the totals start at 0, and saving them unloaded would overwrite
 * the stored ones.
 */
#pragma once
// Lifetime totals (saved) and the counters of the running battle.
#include <cstdint>

namespace game {

class Player_statistics {
 public:
  static inline int32_t total_headshots_count = 0;
  // The longest streak of headshots, raised during the battle by ArrowHit.
  static inline int32_t total_headshots_combo = 0;
  static inline int32_t total_apples_count = 0;
  static inline int32_t total_arrows_count = 0;
  static inline int32_t total_number_of_hits = 0;
  // Derived from total_number_of_hits and total_arrows_count, in whole percent from 0 to 100.
  static inline int32_t total_accuracy = 0;
  static inline int32_t total_kills = 0;
  static inline int32_t total_deaths = 0;
  static inline int32_t total_money_earned = 0;
  static inline int32_t best_score = 0;
  static inline int32_t headshots_count = 0;
  // Goes back to 0 on a miss or on a hit that is no headshot.
  static inline int32_t headshots_in_row = 0;
  static inline int32_t apples_count = 0;
  static inline int32_t number_of_hits = 0;
  static inline int32_t arrows_count = 0;
  static inline int32_t kills_count = 0;

  static void Initialize();
  static void ResetStatistics();
  static void ArrowHit(bool is_hit, bool is_headshot, bool increase_headshot_counter);
  static void SetTotalValues(int32_t m, int32_t b_s);
  static void SaveTotalValues();
  static void AddTotalMoney(int32_t m);
  static void SaveTotalMoney();
  static int32_t GetAccuracy();
  static int32_t GetTotalAccuracy();
  static int32_t GetBestScore();
};

}  // namespace game
