/*
 * Copies the static totals of Player_statistics into the panel's labels as plain text. Totals that
 * change later appear only after another call of SetStatisticValues.
 */
#include "game/shell/MainMenuStatistics.hpp"

#include <string>

#include "game/gear/Player_statistics.hpp"

namespace game {
namespace {
// An unassigned label is skipped, so a panel may leave some out.
void Show(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label) label->text = text;
}
}  // namespace

void MainMenuStatistics::SetStatisticValues() {
  using S = Player_statistics;
  // Two labels share this line, for example "Best score: 120".
  const std::string best = "Best score: " + std::to_string(S::best_score);
  Show(best_score, best);
  Show(best_score_2, best);
  Show(headshots, std::to_string(S::total_headshots_count));
  Show(headshots_combo, std::to_string(S::total_headshots_combo));
  Show(apples, std::to_string(S::total_apples_count));
  Show(arrows, std::to_string(S::total_arrows_count));
  Show(accuracy, std::to_string(S::total_accuracy) + "%");
  Show(kills, std::to_string(S::total_kills));
  Show(deaths, std::to_string(S::total_deaths));
  Show(money_earned, std::to_string(S::total_money_earned));
}

}  // namespace game
