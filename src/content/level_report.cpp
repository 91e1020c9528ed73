/*
 * Reports the open battle's score, coins, continues used and pause state as JSON. Each group of
 * keys depends on its own object and is left out when that object is missing, so the section can
 * be partly filled.
 */
#include "content/level_report.hpp"

#include "game/level/ContinueButton.hpp"
#include "game/level/GameInventoryPanel.hpp"
#include "game/level/PauseGame.hpp"
#include "game/level/ScoreController.hpp"

namespace content {

nlohmann::json LevelReport(engine::World& world) {
  nlohmann::json level = nlohmann::json::object();
  if (const auto* score = game::ScoreController::instance.get()) {
    level["score"] = score->Score();
    level["best_score"] = score->BestScore();
    level["new_record"] = score->isNewRecord();
  }
  if (const auto* panel = game::GameInventoryPanel::instance.get()) {
    level["coins_earned"] = panel->EarnedCoins();
    level["coins_credited"] = panel->CreditedCoins();
  }
  if (const auto* proceed = world.FindObjectOfType<game::ContinueButton>()) {
    level["continues_used"] = proceed->continues_used();
  }
  // A missing key means there is no PauseGame at all; false means there is one and the game is
  // running.
  if (const auto* pause = game::PauseGame::instance.get()) level["isPaused"] = pause->isPaused;
  return level;
}

}  // namespace content
