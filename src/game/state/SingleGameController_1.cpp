/*
 * Runs the end of a single-player battle. Start clears the battle's statistics, PlayerDead marks
 * the death and schedules GameOver by name, and GameOver offers to continue, hides the controls
 * and saves the inventory.
 */
#include "game/state/SingleGameController_1.hpp"

#include "game/battle/FloatingTextController.hpp"
#include "game/gear/Player_statistics.hpp"
#include "game/level/GameInventoryPanel.hpp"
#include "game/level/ScoreController.hpp"
#include "game/state/GlobalVariables.hpp"

namespace game {
namespace {
constexpr float kGameOverDelay = 1.0f;
}  // namespace

void SingleGameController_1::Awake() {
  instance = this;
  // Registers the name that PlayerDead passes to Invoke; the two strings must match.
  Expose("GameOver", [this] { GameOver(); });
}

void SingleGameController_1::Start() {
  GlobalVariables::is_exit_or_reload = false;
  Player_statistics::ResetStatistics();
  FloatingTextController::GetCanvas(world());
}

void SingleGameController_1::PlayerDead() {
  isPlayerDead = true;
  Invoke("GameOver", kGameOverDelay);
}

void SingleGameController_1::GameOver() {
  isGameOver = true;
  if (ScoreController* score = ScoreController::instance.get()) score->ShowContinuePopUp();
  // Pointers avoid copying the references; unset objects are skipped.
  for (const engine::Ref<engine::GameObject>* hidden : {&Canvas, &Skills_Canvas, &PausePanel, &ScoreText}) {
    if (*hidden) (*hidden)->SetActive(false);
  }
  if (GameInventoryPanel* panel = GameInventoryPanel::instance.get()) {
    panel->Hide();
    panel->SaveInventory();
  }
  // Counts only battles lost before the first kill.
  if (!firs_enemy_was_killed) ++GlobalVariables::deaths_from_first_enemy_count;
}

}  // namespace game
