#pragma once
// The headless device: plays nothing, remembers everything, so tests can ask what was heard.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_device.hpp"

namespace engine {

class SilentDevice : public AudioDevice {
 public:
  struct Play {
    std::string clip;
    float volume;
  };

  void PlayOnce(const AudioClip& clip, float volume = 1.0f) override;
  void PlayMusic(const AudioClip& loop) override;
  void PauseMusic() override;
  void StopMusic() override;
  MusicState GetMusicState() const override { return music_state_; }
  void SetMusicVolume(float volume) override;

  int PlayCount(std::string_view clip_name) const;
  const std::vector<Play>& Plays() const { return plays_; }
  void ClearPlays() { plays_.clear(); }
  // The track last given to PlayMusic; empty once stopped.
  const std::string& MusicName() const { return music_name_; }
  float MusicVolume() const { return music_volume_; }
  // How often a track was started from its beginning (not counting resumes).
  int MusicStarts() const { return music_starts_; }

 private:
  std::vector<Play> plays_;
  MusicState music_state_ = MusicState::kStopped;
  std::string music_name_;
  std::uint64_t music_id_ = 0;
  float music_volume_ = 1.0f;
  int music_starts_ = 0;
};

}  // namespace engine
