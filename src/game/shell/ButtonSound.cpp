/*
 * Plays the menu click and delays what follows it by the clip's length. PlaySoundAndLoadScene
 * stores the target and starts a routine that ends in LoadScene, where a battle may be swapped for
 * the tutorial; PlaySoundAndExitGame schedules ExitGame by name instead.
 */
#include "game/shell/ButtonSound.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/world.hpp"
#include "engine/services/services.hpp"
#include "game/state/GlobalVariables.hpp"

namespace game {
namespace {
constexpr const char* kTutorialScene = "Tutorial";

// The battles the tutorial runs once before.
bool GoesThroughTutorial(const std::string& scene) { return scene == "level1" || scene == "TwoPlayers"; }
}  // namespace

void ButtonSound::Awake() {
  clip_durection = click_sound ? click_sound->DurationSeconds() : 0;
  // Registers the name that PlaySoundAndExitGame later passes to Invoke.
  Expose("ExitGame", [this] { ExitGame(); });
}

bool ButtonSound::ClickPlaying() const {
  // The start value of -1 means no click has played yet, so the first one is not held back.
  return click_started_ >= 0 && time().realtime - click_started_ < clip_durection;
}

void ButtonSound::PlaySound() {
  if (!GlobalVariables::sound || !click_sound || ClickPlaying()) return;
  world().System<engine::AudioSystem>().PlayOnce(click_sound);
  click_started_ = time().realtime;
}

void ButtonSound::PlaySoundAndLoadScene(const std::string& scene_to_load) {
  PlaySound();
  target = scene_to_load;
  StartRoutine("LoadAfterClick", LoadAfterClick());
}

engine::Routine ButtonSound::LoadAfterClick() {
  // The wait runs its full length even when PlaySound stayed silent; without a clip it is 0
  // seconds.
  co_await engine::WaitRealSeconds{clip_durection};
  LoadScene();
}

void ButtonSound::LoadScene() {
  // Until the tutorial exists as a scene, the battles open directly.
  const bool tutorial_first = GoesThroughTutorial(target) && !GlobalVariables::tutorial_is_completed &&
                              world().scenes().Find(kTutorialScene);
  if (tutorial_first) {
    // Keeps the chosen battle, since the scene loaded now is the tutorial.
    GlobalVariables::next_scene_after_tutorial = target;
    GlobalVariables::status_show_tutorial_scene = true;
    world().LoadScene(kTutorialScene);
    return;
  }
  world().LoadScene(target);
}

void ButtonSound::PlaySoundAndExitGame() {
  PlaySound();
  Invoke("ExitGame", clip_durection);
}

void ButtonSound::ExitGame() { world().System<engine::Services>().device().Quit(); }

}  // namespace game
