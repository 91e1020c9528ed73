/*
 * Counts one battle's shots, hits, headshots, apples and kills, and folds them into the lifetime
 * totals through the ledger. ResetStatistics starts a battle, ArrowHit feeds it, and
 * SetTotalValues closes it with one death; AddLateTotals adds what was counted after that.
 * Initialize must have read the totals from the save before they are shown or compared.
 */
#include "game/gear/Player_statistics.hpp"

#include <algorithm>

#include "engine/storage/player_prefs.hpp"
#include "game/gear/Ledger.hpp"
#include "game/state/SplitValue.hpp"

namespace game {
namespace {
using engine::PlayerPrefs;

// Worked in single precision on purpose: 53 hits of 100 shots must give 52, as players see it.
int32_t Accuracy(int32_t hits, int32_t shots) {
  if (shots <= 0) return 0;
  const float percent = static_cast<float>(hits) / static_cast<float>(shots) * 100.0f;
  // Hits can outnumber shots, so the result is capped: 7 hits of 5 shots would be 140 and give
  // 100.
  return std::min(static_cast<int32_t>(percent), 100);
}
}  // namespace

void Player_statistics::Initialize() {
  total_headshots_count = PlayerPrefs::GetInt("total_headshots_count");
  total_headshots_combo = PlayerPrefs::GetInt("total_headshots_combo");
  total_apples_count = PlayerPrefs::GetInt("total_apples_count");
  total_arrows_count = PlayerPrefs::GetInt("total_arrows_count");
  total_number_of_hits = PlayerPrefs::GetInt("total_number_of_hits");
  // Computed from the two totals read just above, so it has to follow them.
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
  // Cleared together with the counters; left at 10 arrows, it would make the next battle's first 4
  // count as -6.
  folded_ = {};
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
  // Such a headshot still counts as a hit, but neither lengthens nor breaks the row.
  if (!increase_headshot_counter) return;
  ++headshots_in_row;
  ++headshots_count;
  total_headshots_combo = std::max(total_headshots_combo, headshots_in_row);
}

void Player_statistics::SetTotalValues(int32_t m, int32_t b_s) { Fold(m, b_s, 1); }

void Player_statistics::AddLateTotals(int32_t m, int32_t b_s) { Fold(m, b_s, 0); }

// Only the growth since the last fold is added: 10 arrows at the first call and 12 at a late one
// add 10, then 2. The money m is added in full each time, so callers pass just the new part.
void Player_statistics::Fold(int32_t m, int32_t b_s, int deaths) {
  // One transaction: a crash leaves the battle either wholly in the totals or not at all.
  Ledger::Apply({Ledger::Add("total_headshots_count", int64_t{headshots_count} - folded_.headshots),
                 Ledger::RaiseTo("total_headshots_combo", total_headshots_combo),
                 Ledger::Add("total_apples_count", int64_t{apples_count} - folded_.apples),
                 Ledger::Add("total_arrows_count", int64_t{arrows_count} - folded_.arrows),
                 Ledger::Add("total_number_of_hits", int64_t{number_of_hits} - folded_.hits),
                 Ledger::Add("total_kills", int64_t{kills_count} - folded_.kills),
                 Ledger::Add("total_deaths", deaths), Ledger::Add("total_money_earned", m)});
  folded_ = {headshots_count, apples_count, arrows_count, number_of_hits, kills_count};
  // Worked from the totals as stored, so it is written after them.
  PlayerPrefs::SetInt("total_accuracy", GetTotalAccuracy());
  best_score = b_s;
}

void Player_statistics::AddTotalMoney(int32_t m) { Ledger::Apply({Ledger::Add("total_money_earned", m)}); }

int32_t Player_statistics::GetAccuracy() { return Accuracy(number_of_hits, arrows_count); }

int32_t Player_statistics::GetTotalAccuracy() {
  total_accuracy = Accuracy(total_number_of_hits, total_arrows_count);
  return total_accuracy;
}

int32_t Player_statistics::GetBestScore() {
  // The score split over two keys takes precedence; the plain key is read only when the split one
  // is absent.
  if (PlayerPrefs::HasKey("b_qar")) return SplitSum(PlayerPrefs::GetInt("b_qar"), PlayerPrefs::GetInt("b_qar_k"));
  if (PlayerPrefs::HasKey("best_score")) return PlayerPrefs::GetInt("best_score");
  return 0;
}

}  // namespace game
