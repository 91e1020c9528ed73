#include "game/level/PauseGame.hpp"

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/services/services.hpp"
#include "game/duel/PlayerSpawner_TwoPlayers.hpp"
#include "game/level/GameInventoryPanel.hpp"
#include "game/gear/PlayerWeapons.hpp"
#include "game/shell/Background.hpp"
#include "game/shell/BackgroundMusic.hpp"
#include "game/shell/Status_Scene.hpp"
#include "game/state/GlobalVariables.hpp"
#include "game/state/SingleGameController_1.hpp"

namespace game {
namespace {
void SetShown(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

void PauseGame::Start() {
  SetBackgroundText();
  SwitchSetting();
}

void PauseGame::Update() {
  if (world().System<engine::Input>().backKeyPressed()) Pause();
}

void PauseGame::OnApplicationFocus(bool focused) {
  if (!focused && !isPaused) Pause();
  // Whoever else restores time when the focus returns, a paused battle stays stopped.
  if (focused && isPaused) world().time().timeScale = 0;
}

void PauseGame::Pause() {
  // The end-of-battle screens own the field; the pause menu stays shut over them.
  const SingleGameController_1* level = SingleGameController_1::instance.get();
  if (level && level->isGameOver) return;
  // So do the duel's: its slow motion and result panel once a player is out of hearts.
  const PlayerSpawner_TwoPlayers* duel = world().FindObjectOfType<PlayerSpawner_TwoPlayers>();
  if (duel && duel->is_game_over) return;
  isPaused = !isPaused;
  SetShown(pause_panel, isPaused);
  SetShown(Shading, isPaused);
  SetShown(score_text, !isPaused);
  SetShown(pause_button, !isPaused);
  world().time().timeScale = isPaused ? 0.0f : 1.0f;
}

void PauseGame::Sound() {
  GlobalVariables::sound = !GlobalVariables::sound;
  SwitchSetting();
}

void PauseGame::Music() {
  GlobalVariables::music = !GlobalVariables::music;
  SwitchSetting();
}

void PauseGame::ChangeBackGround() {
  if (Background* background = Background::instance.get()) background->ChangeBackground();
  SetBackgroundText();
}

// Restarting the battle opens a fresh one: the menu is only a Main menu press away.
void PauseGame::Reload() {
  if (!GlobalVariables::is_exit_or_reload) Assets::All_Scripts::Status_Scene::Inst.count_load_level1_scene += 1;
  Leave("level1");
}

void PauseGame::Exit() { Leave("level0"); }

void PauseGame::Exit2() { Leave("level0"); }

// The duel restarts as a duel; it spends only its own copy of the stocks, so nothing is saved.
void PauseGame::ReloadTwoPlayer() { Leave("TwoPlayers", false); }

void PauseGame::ExitTwoPlayer() { Leave("level0", false); }

void PauseGame::Leave(const char* scene, bool save_weapons) {
  if (GlobalVariables::is_exit_or_reload) return;
  GlobalVariables::is_exit_or_reload = true;
  GameInventoryPanel* panel = save_weapons ? GameInventoryPanel::instance.get() : nullptr;
  if (panel && panel->player_weapons) panel->player_weapons->SaveWeapons();
  world().time().timeScale = 1;
  world().System<engine::Services>().adverts().ShowInterstitial();
  world().LoadScene(scene);
}

void PauseGame::SetBackgroundText() {
  if (!background_text) return;
  background_text->text = Background::Label();
}

void PauseGame::SwitchSetting() {
  if (sound_img) sound_img->sprite = GlobalVariables::sound ? sound_on : sound_off;
  if (music_img) music_img->sprite = GlobalVariables::music ? music_on : music_off;
  BackgroundMusic* music = BackgroundMusic::Instance.get();
  if (!music) return;
  if (!GlobalVariables::music) {
    music->StopMusic();
  } else if (!music->IsPlaying() && !GlobalVariables::is_music_paused) {
    music->PlayMusic();
  }
}

}  // namespace game
