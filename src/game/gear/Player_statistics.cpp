/*
 * Keeps two sets of static numbers, the counters of one battle and the lifetime totals, and
 * carries the first into the second. Initialize loads the totals, ResetStatistics clears the
 * battle, ArrowHit counts while it runs, and SetTotalValues adds the result to the totals and
 * saves them. SetTotalValues leaves the battle counters as they are, so ResetStatistics has to run
 * before the next battle or the same hits would be added twice.
 */
#include "game/gear/Player_statistics.hpp"

#include <algorithm>

#include "engine/storage/player_prefs.hpp"
#include "game/state/SplitValue.hpp"

namespace game {
namespace {
using engine::PlayerPrefs;

// Worked in single precision on purpose: 53 hits of 100 shots must give 52, as players see it.
int32_t Accuracy(int32_t hits, int32_t shots) {
  // Without a shot there is nothing to divide by, and the accuracy reads 0.
  if (shots <= 0) return 0;
  const float percent = static_cast<float>(hits) / static_cast<float>(shots) * 100.0f;
  // The cast drops the fraction, so 2 hits of 3 shots give 66. Hits and shots are counted
  // separately, and the cap keeps 3 hits of 2 shots at 100 instead of 150.
  return std::min(static_cast<int32_t>(percent), 100);
}
}  // namespace

void Player_statistics::Initialize() {
  total_headshots_count = PlayerPrefs::GetInt("total_headshots_count");
  total_headshots_combo = PlayerPrefs::GetInt("total_headshots_combo");
  total_apples_count = PlayerPrefs::GetInt("total_apples_count");
  total_arrows_count = PlayerPrefs::GetInt("total_arrows_count");
  total_number_of_hits = PlayerPrefs::GetInt("total_number_of_hits");
  // Worked out from the hits and arrows loaded just above, so it must follow them; the stored
  // "total_accuracy" is not read back.
  total_accuracy = GetTotalAccuracy();
  total_kills = PlayerPrefs::GetInt("total_kills");
  total_deaths = PlayerPrefs::GetInt("total_deaths");
  total_money_earned = PlayerPrefs::GetInt("total_money_earned");
  best_score = GetBestScore();
}

void Player_statistics::ResetStatistics() {
  headshots_count = 0;
  headshots_in_row = 0;
  apples_count = 0;
  number_of_hits = 0;
  arrows_count = 0;
  kills_count = 0;
}

void Player_statistics::ArrowHit(bool is_hit, bool is_headshot, bool increase_headshot_counter) {
  if (!is_hit) {
    headshots_in_row = 0;
    return;
  }
  ++number_of_hits;
  if (!is_headshot) {
    headshots_in_row = 0;
    return;
  }
  // Such a headshot still counts as a hit, but it neither extends the streak nor breaks it.
  if (!increase_headshot_counter) return;
  ++headshots_in_row;
  ++headshots_count;
  // A record, not a sum: with a record of 5, a streak of 4 changes nothing and a streak of 6 makes
  // it 6.
  total_headshots_combo = std::max(total_headshots_combo, headshots_in_row);
}

void Player_statistics::SetTotalValues(int32_t m, int32_t b_s) {
  // Lifetime totals only grow; at the top of the range they stay there instead of wrapping.
  total_headshots_count = AddClamped(total_headshots_count, headshots_count);
  total_apples_count = AddClamped(total_apples_count, apples_count);
  total_arrows_count = AddClamped(total_arrows_count, arrows_count);
  total_number_of_hits = AddClamped(total_number_of_hits, number_of_hits);
  // Has to come after the arrows and hits are added, or it would show the accuracy from before
  // this battle.
  total_accuracy = GetTotalAccuracy();
  total_kills = AddClamped(total_kills, kills_count);
  // One call stands for one death, so calling this twice for a battle counts two.
  total_deaths = AddClamped(total_deaths, 1);
  total_money_earned = AddClamped(total_money_earned, m);
  // Replaces the old score without comparing the two, and only in memory: SaveTotalValues has no
  // key for it.
  best_score = b_s;
  SaveTotalValues();
}

void Player_statistics::SaveTotalValues() {
  // One transaction: a crash leaves the battle either wholly in the totals or not at all.
  PlayerPrefs::SetInts({{"total_headshots_count", total_headshots_count},
                        {"total_headshots_combo", total_headshots_combo},
                        {"total_apples_count", total_apples_count},
                        {"total_arrows_count", total_arrows_count},
                        {"total_number_of_hits", total_number_of_hits},
                        {"total_accuracy", total_accuracy},
                        {"total_kills", total_kills},
                        {"total_deaths", total_deaths},
                        {"total_money_earned", total_money_earned}});
}

// For money earned apart from SetTotalValues: it adds no death and writes no other total.
void Player_statistics::AddTotalMoney(int32_t m) {
  total_money_earned = AddClamped(total_money_earned, m);
  SaveTotalMoney();
}

void Player_statistics::SaveTotalMoney() {
  PlayerPrefs::SetInt("total_money_earned", total_money_earned);
}

int32_t Player_statistics::GetAccuracy() { return Accuracy(number_of_hits, arrows_count); }

// Also refreshes the total_accuracy field, which SaveTotalValues then writes.
int32_t Player_statistics::GetTotalAccuracy() {
  total_accuracy = Accuracy(total_number_of_hits, total_arrows_count);
  return total_accuracy;
}

int32_t Player_statistics::GetBestScore() {
  // The score kept in two parts wins over the plain "best_score" key when both exist; with neither
  // key the score is 0.
  if (PlayerPrefs::HasKey("b_qar")) return SplitSum(PlayerPrefs::GetInt("b_qar"), PlayerPrefs::GetInt("b_qar_k"));
  if (PlayerPrefs::HasKey("best_score")) return PlayerPrefs::GetInt("best_score");
  return 0;
}

}  // namespace game
