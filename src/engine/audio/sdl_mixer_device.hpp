#pragma once
// The real device on SDL2_mixer. Effects play on the free channels; the music is a chunk looping
// on one reserved channel, so pausing it leaves the effects alone. The mix is float and passes
// through a peak limiter on its way out, so a crowd of effects never clips.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/audio/audio_device.hpp"
#include "engine/audio/peak_limiter.hpp"

struct Mix_Chunk;

namespace engine {

class SdlMixerDevice : public AudioDevice {
 public:
  // The output is float stereo at kSampleRate (what SDL's disk driver writes, too).
  static constexpr int kOutputChannels = 2;

  // Null, with the reason logged, when the system's audio cannot be opened.
  static std::unique_ptr<SdlMixerDevice> Open();
  ~SdlMixerDevice() override;
  SdlMixerDevice(const SdlMixerDevice&) = delete;
  SdlMixerDevice& operator=(const SdlMixerDevice&) = delete;

  void PlayOnce(const AudioClip& clip, float volume = 1.0f) override;
  void PlayMusic(const AudioClip& loop) override;
  void PauseMusic() override;
  void StopMusic() override;
  MusicState GetMusicState() const override { return music_state_; }
  void SetMusicVolume(float volume) override;

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
  };
  using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

  SdlMixerDevice(int channels, int sample_rate);
  // SDL_mixer's post-mix hook, on the audio thread.
  static void LimitMix(void* device, std::uint8_t* stream, int bytes);
  static ChunkPtr Convert(const AudioClip& clip);
  Mix_Chunk* EffectChunk(const AudioClip& clip);

  // Converted effects by clip id; clips live for the whole run, so the cache never shrinks.
  std::unordered_map<std::uint64_t, ChunkPtr> effects_;
  ChunkPtr music_;
  std::uint64_t music_id_ = 0;
  MusicState music_state_ = MusicState::kStopped;
  float music_volume_ = 1.0f;
  int channels_;
  PeakLimiter limiter_;
};

}  // namespace engine
