#pragma once
// A finished sound: 16-bit PCM at 44 100 Hz, mono or stereo (interleaved left, right).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/signal.hpp"

namespace engine {

class AudioClip {
 public:
  AudioClip() = default;
  // Samples outside [-1, 1] are clamped; a mismatch in stereo lengths pads the shorter side.
  static AudioClip FromMono(std::string name, const Signal& mono);
  static AudioClip FromStereo(std::string name, const Signal& left, const Signal& right);

  // Every clip, and every copy of one, gets its own id, so a device can cache converted data
  // without being fooled by a new clip that happens to live at a freed address.
  AudioClip(const AudioClip& other);
  AudioClip& operator=(const AudioClip& other);
  AudioClip(AudioClip&&) noexcept = default;
  AudioClip& operator=(AudioClip&&) noexcept = default;

  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  int SampleRate() const { return kSampleRate; }
  int FrameCount() const {
    return channels_ == 0 ? 0 : static_cast<int>(samples_.size()) / channels_;
  }
  float DurationSeconds() const { return SamplesToSeconds(FrameCount()); }
  bool Empty() const { return samples_.empty(); }
  const std::vector<std::int16_t>& Samples() const { return samples_; }
  std::uint64_t Id() const { return id_; }

 private:
  AudioClip(std::string name, int channels, std::vector<std::int16_t> samples);

  std::string name_;
  int channels_ = 1;
  std::vector<std::int16_t> samples_;
  std::uint64_t id_ = 0;
};

}  // namespace engine
