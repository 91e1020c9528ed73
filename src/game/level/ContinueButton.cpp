#include "game/level/ContinueButton.hpp"

#include "engine/core/world.hpp"
#include "game/enemies/EnemySpawner.hpp"
#include "game/gear/CurrentWeapon.hpp"
#include "game/gear/PlayerEquipment.hpp"
#include "game/gear/PlayerSkills.hpp"
#include "game/level/GameInventoryPanel.hpp"
#include "game/level/ScoreController.hpp"
#include "game/state/GlobalVariables.hpp"
#include "game/state/SingleGameController_1.hpp"

namespace game {
namespace {
constexpr float kRecreateDelay = 0.2f;
constexpr float kKillEnemiesDelay = 0.4f;
constexpr engine::Vec3 kPlayerStart{-14.5f, -9.74f, 0};

void ShowContinue(const engine::Ref<engine::GameObject>& object) {
  if (object) object->SetActive(true);
}
}  // namespace

void ContinueButton::Awake() {
  Expose("RecreatePlayer", [this] { RecreatePlayer(); });
  Expose("KillAllEnemies", [this] { KillAllEnemies(); });
}

void ContinueButton::ContinueByWatchAds() {
  // One continue per battle, however many answers come back.
  if (continues_used_ > 0) return;
  ++continues_used_;
  ChangeCanvas();
  Invoke("RecreatePlayer", kRecreateDelay);
  Invoke("KillAllEnemies", kKillEnemiesDelay);
  if (ScoreController* score = ScoreController::instance.get()) score->ok_is_pressed = false;
}

void ContinueButton::ChangeCanvas() {
  if (SingleGameController_1* level = SingleGameController_1::instance.get()) {
    ShowContinue(level->Canvas);
    ShowContinue(level->Skills_Canvas);
    ShowContinue(level->PausePanel);
    ShowContinue(level->ScoreText);
  }
  if (GameInventoryPanel* panel = GameInventoryPanel::instance.get()) panel->Show();
  if (ScoreController* score = ScoreController::instance.get()) score->HideGameOverCanvas();
}

void ContinueButton::RecreatePlayer() {
  if (player) world().Destroy(player.get());
  SingleGameController_1* level = SingleGameController_1::instance.get();
  if (level) {
    level->isPlayerDead = false;
    level->isGameOver = false;
  }
  if (!player_instace) return;
  // Standing on the right mirrors the camera, not the world: then the player is never turned.
  const float rotation = GlobalVariables::player_potision ? transform().rotation() : 0.0f;
  engine::GameObject* fresh = world().Instantiate(player_instace, kPlayerStart, rotation);
  if (!fresh) return;
  if (spawn_particles) world().Instantiate(spawn_particles, fresh->transform().position(), 0);
  player = fresh;
  if (level) level->player = fresh;
  if (enemy_spawner) enemy_spawner->ContinueSpawnAfterResurrectPlayer(*fresh);
  // The template has pointed the equipment at the new archer; it wears its gear and bonuses again.
  if (player_equipment) player_equipment->Init();
  if (player_skills) {
    player_skills->TakeShieldsOf(*fresh);
    player_skills->Init();
  }
  // The template has handed the new archer's controller and arrow effects to the selection.
  if (CurrentWeapon* weapon = CurrentWeapon::instance.get()) weapon->Test();
}

void ContinueButton::KillAllEnemies() {
  OnDestroyEnemies.Raise();
  RestoreTime();
}

void ContinueButton::RestoreTime() { world().time().timeScale = 1; }

}  // namespace game
