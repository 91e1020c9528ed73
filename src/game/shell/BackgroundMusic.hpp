#pragma once
// The one music track that plays across every scene, switched by the "music" setting and
// paused while the game is out of focus.
#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class BackgroundMusic : public engine::Component {
 public:
  static inline engine::Ref<BackgroundMusic> Instance;

  // The track; it starts by itself when the music object is created.
  const engine::AudioClip* bg_audio_source = nullptr;

  void Awake() override;
  // The desktop's stand-in for the phone leaving and regaining the foreground.
  void OnApplicationFocus(bool focused) override { OnBackroundSoundChange(focused); }

  void PlayMusic();
  void StopMusic();
  void CheckMusic();
  void OnBackroundSoundChange(bool hasFocus);
  bool IsPlaying() const;

 private:
  static inline bool created = false;
  float time_scale_before_focus_loss_ = 1;
};

}  // namespace game
