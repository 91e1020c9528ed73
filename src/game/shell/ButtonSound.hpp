#pragma once
// The click of the menu buttons, and the scene change or exit that follows a click once the
// click has been heard. The way to a battle goes through the tutorial until it is completed.
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"

namespace game {

class ButtonSound : public engine::Component {
 public:
  const engine::AudioClip* click_sound = nullptr;
  // The click's length in seconds, measured when the component is created.
  float clip_durection = 0;
  std::string target;

  void Awake() override;

  // Only with the sound on, and not over a click still playing.
  void PlaySound();
  // The scene opens after the click's length of real time, so a paused game still moves on.
  void PlaySoundAndLoadScene(const std::string& scene_to_load);
  void PlaySoundAndExitGame();
  void LoadScene();
  void ExitGame();

 private:
  engine::Routine LoadAfterClick();
  bool ClickPlaying() const;

  float click_started_ = -1;
};

}  // namespace game
