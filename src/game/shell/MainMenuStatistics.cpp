/*
 * Fills the statistics panel's labels once from the static totals in Player_statistics, so a total
 * that changes later shows only after SetStatisticValues runs again.
 */
#include "game/shell/MainMenuStatistics.hpp"

#include <string>

#include "game/gear/Player_statistics.hpp"

namespace game {
namespace {
// A label not set in the scene is skipped and the others are still filled.
void ShowStatistic(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label) label->text = text;
}
}  // namespace

void MainMenuStatistics::SetStatisticValues() {
  using S = Player_statistics;
  const std::string best = "Best score: " + std::to_string(S::best_score);
  ShowStatistic(best_score, best);
  ShowStatistic(best_score_2, best);
  ShowStatistic(headshots, std::to_string(S::total_headshots_count));
  ShowStatistic(headshots_combo, std::to_string(S::total_headshots_combo));
  ShowStatistic(apples, std::to_string(S::total_apples_count));
  ShowStatistic(arrows, std::to_string(S::total_arrows_count));
  // The total is shown without scaling, so it must already be a percentage.
  ShowStatistic(accuracy, std::to_string(S::total_accuracy) + "%");
  ShowStatistic(kills, std::to_string(S::total_kills));
  ShowStatistic(deaths, std::to_string(S::total_deaths));
  ShowStatistic(money_earned, std::to_string(S::total_money_earned));
}

}  // namespace game
