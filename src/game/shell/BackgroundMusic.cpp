#include "game/shell/BackgroundMusic.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/world.hpp"
#include "engine/storage/player_prefs.hpp"
#include "game/shell/KeepFirstInstance.hpp"
#include "game/state/GlobalVariables.hpp"

namespace game {

void BackgroundMusic::Awake() {
  // A scene holding a second music object loses it at once; the first keeps playing.
  if (KeepFirstInstance(*this, Instance)) {
    created = true;
    PlayMusic();
  }
  CheckMusic();
}

void BackgroundMusic::PlayMusic() {
  if (bg_audio_source) world().System<engine::AudioSystem>().device().PlayMusic(*bg_audio_source);
}

void BackgroundMusic::StopMusic() { world().System<engine::AudioSystem>().device().StopMusic(); }

bool BackgroundMusic::IsPlaying() const { return world().System<engine::AudioSystem>().device().IsMusicPlaying(); }

void BackgroundMusic::CheckMusic() {
  if (!engine::PlayerPrefs::HasKey("music")) engine::PlayerPrefs::SetInt("music", 1);
  if (engine::PlayerPrefs::GetInt("music") != 1) StopMusic();
}

void BackgroundMusic::OnBackroundSoundChange(bool hasFocus) {
  if (!hasFocus) {
    world().System<engine::AudioSystem>().device().PauseMusic();
    GlobalVariables::is_music_paused = true;
    time_scale_before_focus_loss_ = world().time().timeScale;
    world().time().timeScale = 0;
    return;
  }
  // Back to whatever ran before, so a battle paused by its menu stays paused.
  world().time().timeScale = time_scale_before_focus_loss_;
  if (GlobalVariables::music) {
    PlayMusic();
  } else {
    StopMusic();
  }
  GlobalVariables::is_music_paused = false;
}

}  // namespace game
