/*
 * Stands in for an audio device by recording requests: each effect is stored with its clamped
 * volume, and music is tracked as a state, an id and a name. Empty clips are logged and leave no
 * record.
 */
#include "engine/audio/silent_device.hpp"

#include <algorithm>

#include "engine/audio/volume.hpp"
#include "engine/core/log.hpp"

namespace engine {

void SilentDevice::PlayOnce(const AudioClip& clip, float volume) {
  if (clip.Empty()) {
    Log::Warn("AudioDevice: PlayOnce of an empty clip \"", clip.Name(), "\"");
    return;
  }
  plays_.push_back({clip.Name(), ClampVolume(volume)});
}

void SilentDevice::PlayMusic(const AudioClip& loop) {
  if (loop.Empty()) {
    Log::Warn("AudioDevice: PlayMusic of an empty clip \"", loop.Name(), "\"");
    return;
  }
  // Asking for the current track while it plays or is paused counts as a resume, so music_starts_
  // stays unchanged.
  if (music_state_ != MusicState::kStopped && music_id_ == loop.Id()) {
    music_state_ = MusicState::kPlaying;
    return;
  }
  music_id_ = loop.Id();
  music_name_ = loop.Name();
  music_state_ = MusicState::kPlaying;
  ++music_starts_;
}

void SilentDevice::PauseMusic() {
  if (music_state_ == MusicState::kPlaying) music_state_ = MusicState::kPaused;
}

void SilentDevice::StopMusic() {
  // The music volume and the number of starts outlive a stop; only the track itself is forgotten.
  music_state_ = MusicState::kStopped;
  music_name_.clear();
  music_id_ = 0;
}

void SilentDevice::SetMusicVolume(float volume) {
  music_volume_ = ClampVolume(volume);
}

int SilentDevice::PlayCount(std::string_view clip_name) const {
  // Counts exact name matches among the plays recorded since the last ClearPlays.
  return static_cast<int>(std::count_if(plays_.begin(), plays_.end(),
                                        [&](const Play& p) { return p.clip == clip_name; }));
}

}  // namespace engine
