#pragma once
// Where sounds go: one-shot effects, and one music source that loops the track it is given.
#include "engine/audio/audio_clip.hpp"

namespace engine {

enum class MusicState { kStopped, kPlaying, kPaused };

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Plays `clip` once from the start; `volume` in [0, 1].
  virtual void PlayOnce(const AudioClip& clip, float volume = 1.0f) = 0;

  // Loops `loop` from its start. The same track while paused resumes where it was; the same
  // track while playing goes on undisturbed; another track replaces it. The device keeps its
  // own copy of what it needs, so `loop` may be freed afterwards.
  virtual void PlayMusic(const AudioClip& loop) = 0;
  // Holds the track where it is; a stopped track stays stopped.
  virtual void PauseMusic() = 0;
  virtual void StopMusic() = 0;
  virtual MusicState GetMusicState() const = 0;
  bool IsMusicPlaying() const { return GetMusicState() == MusicState::kPlaying; }
  // [0, 1]; kept across tracks.
  virtual void SetMusicVolume(float volume) = 0;
};

}  // namespace engine
