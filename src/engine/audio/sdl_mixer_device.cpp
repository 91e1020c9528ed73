#include "engine/audio/sdl_mixer_device.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/volume.hpp"
#include "engine/audio/wav_encoding.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {

constexpr int kChunkSize = 1024;  // ~23 ms of latency: quick enough for a bowstring
constexpr int kChannels = 24;     // overlapping effects in a busy battle, plus the music
constexpr int kMusicChannel = 0;
// Headroom: every clip is made to peak near full scale, so a few at once would sum far past it.
// The limiter at the output catches what still gets through; these keep it from working hard.
constexpr float kEffectsGain = 0.5f;
constexpr float kMusicGain = 0.4f;

int MixVolume(float volume) {
  // Adding 0.5 before the cast rounds to the nearest step: 0.3 × 128 = 38.4 becomes 38.9 and is
  // cut to 38. Callers pass a volume already clamped to [0, 1].
  return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

void SdlMixerDevice::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
  Mix_FreeChunk(chunk);
}

std::unique_ptr<SdlMixerDevice> SdlMixerDevice::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warn("SdlMixerDevice: SDL audio did not start: ", SDL_GetError());
    return nullptr;
  }
  // Float mixing sums without clipping, so the limiter sees the true peaks of the mix.
  if (Mix_OpenAudio(kSampleRate, AUDIO_F32SYS, kOutputChannels, kChunkSize) != 0) {
    Log::Warn("SdlMixerDevice: Mix_OpenAudio failed: ", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  // Channel 0 is the music's: Mix_PlayChannel(-1, ...) never takes a reserved channel.
  Mix_ReserveChannels(1);
  int rate = kSampleRate;
  Uint16 format = AUDIO_F32SYS;
  int channels = kOutputChannels;
  Mix_QuerySpec(&rate, &format, &channels);
  std::unique_ptr<SdlMixerDevice> device(new SdlMixerDevice(channels, rate));
  Mix_SetPostMix(&SdlMixerDevice::LimitMix, device.get());
  return device;
}

SdlMixerDevice::SdlMixerDevice(int channels, int sample_rate)
    : channels_(channels), limiter_(channels, sample_rate) {}

void SdlMixerDevice::LimitMix(void* device, Uint8* stream, int bytes) {
  auto* self = static_cast<SdlMixerDevice*>(device);
  const auto frames = static_cast<std::size_t>(bytes) / (sizeof(float) * self->channels_);
  self->limiter_.Process(reinterpret_cast<float*>(stream), frames);
}

SdlMixerDevice::~SdlMixerDevice() {
  Mix_SetPostMix(nullptr, nullptr);
  Mix_HaltChannel(-1);
  effects_.clear();
  music_.reset();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlMixerDevice::ChunkPtr SdlMixerDevice::Convert(const AudioClip& clip) {
  const std::vector<std::uint8_t> wav = EncodeWav(clip);
  SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
  // The 1 makes the loader close rw, even on failure. The chunk holds its own samples, so the
  // local WAV bytes may go away on return.
  ChunkPtr chunk(rw == nullptr ? nullptr : Mix_LoadWAV_RW(rw, 1));
  if (!chunk)
    Log::Warn("SdlMixerDevice: clip \"", clip.Name(), "\" could not be loaded: ", Mix_GetError());
  return chunk;
}

Mix_Chunk* SdlMixerDevice::EffectChunk(const AudioClip& clip) {
  auto it = effects_.find(clip.Id());
  // A failed conversion is cached as null too, so a bad clip is tried and logged only once.
  if (it == effects_.end()) it = effects_.emplace(clip.Id(), Convert(clip)).first;
  return it->second.get();
}

void SdlMixerDevice::PlayOnce(const AudioClip& clip, float volume) {
  if (clip.Empty()) {
    Log::Warn("AudioDevice: PlayOnce of an empty clip \"", clip.Name(), "\"");
    return;
  }
  const float level = ClampVolume(volume);
  Mix_Chunk* chunk = EffectChunk(clip);
  if (chunk == nullptr) return;
  // With every channel busy the sound is dropped: in a crowd of effects nobody misses one.
  const int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel >= 0) Mix_Volume(channel, MixVolume(level * kEffectsGain));
}

void SdlMixerDevice::PlayMusic(const AudioClip& loop) {
  if (loop.Empty()) {
    Log::Warn("AudioDevice: PlayMusic of an empty clip \"", loop.Name(), "\"");
    return;
  }
  if (music_state_ != MusicState::kStopped && music_id_ == loop.Id()) {
    Mix_Resume(kMusicChannel);
    music_state_ = MusicState::kPlaying;
    return;
  }
  Mix_HaltChannel(kMusicChannel);
  music_ = Convert(loop);
  music_id_ = music_ ? loop.Id() : 0;
  music_state_ = MusicState::kStopped;
  if (!music_) return;
  Mix_Volume(kMusicChannel, MixVolume(music_volume_ * kMusicGain));
  if (Mix_PlayChannel(kMusicChannel, music_.get(), -1) < 0) {
    Log::Warn("SdlMixerDevice: music did not start: ", Mix_GetError());
    return;
  }
  music_state_ = MusicState::kPlaying;
}

void SdlMixerDevice::PauseMusic() {
  if (music_state_ != MusicState::kPlaying) return;
  Mix_Pause(kMusicChannel);
  music_state_ = MusicState::kPaused;
}

void SdlMixerDevice::StopMusic() {
  Mix_HaltChannel(kMusicChannel);
  music_.reset();
  music_id_ = 0;
  music_state_ = MusicState::kStopped;
}

void SdlMixerDevice::SetMusicVolume(float volume) {
  music_volume_ = ClampVolume(volume);
  Mix_Volume(kMusicChannel, MixVolume(music_volume_ * kMusicGain));
}

}  // namespace engine
