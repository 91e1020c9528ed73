#include "game/state/SingleGameController_1.hpp"

#include "game/battle/FloatingTextController.hpp"
#include "game/gear/Player_statistics.hpp"
#include "game/state/GlobalVariables.hpp"

namespace game {
namespace {
constexpr float kGameOverDelay = 1.0f;
}  // namespace

void SingleGameController_1::Awake() {
  instance = this;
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

void SingleGameController_1::GameOver() { isGameOver = true; }

}  // namespace game
