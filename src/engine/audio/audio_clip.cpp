/*
 * Converts float signals to 16-bit PCM and gives clips their identity. Both factories pass samples
 * through ToPcm and hand the buffer to the private constructor. That constructor and both copy
 * operations draw ids from one shared atomic counter.
 */
#include "engine/audio/audio_clip.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {
namespace {

// Starts at 1 because a default-constructed clip holds id 0.
std::atomic<std::uint64_t> g_next_id{1};

std::int16_t ToPcm(float s) {
  const float scaled = std::clamp(s, -1.0f, 1.0f) * 32767.0f;
  // The cast truncates toward zero, so half a step is added away from zero first: 0.5 scales to
  // 16383.5 and becomes 16384.
  return static_cast<std::int16_t>(scaled + (scaled < 0.0f ? -0.5f : 0.5f));
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, std::vector<std::int16_t> samples)
    : name_(std::move(name)), channels_(channels), samples_(std::move(samples)), id_(g_next_id++) {}

AudioClip::AudioClip(const AudioClip& other)
    : name_(other.name_), channels_(other.channels_), samples_(other.samples_), id_(g_next_id++) {}

AudioClip& AudioClip::operator=(const AudioClip& other) {
  if (this == &other) return *this;
  name_ = other.name_;
  channels_ = other.channels_;
  samples_ = other.samples_;
  // The contents changed, so data cached under the old id must no longer match.
  id_ = g_next_id++;
  return *this;
}

AudioClip AudioClip::FromMono(std::string name, const Signal& mono) {
  std::vector<std::int16_t> pcm(mono.size());
  std::transform(mono.begin(), mono.end(), pcm.begin(), ToPcm);
  return AudioClip(std::move(name), 1, std::move(pcm));
}

AudioClip AudioClip::FromStereo(std::string name, const Signal& left, const Signal& right) {
  const size_t frames = std::max(left.size(), right.size());
  std::vector<std::int16_t> pcm(frames * 2);
  for (size_t i = 0; i < frames; ++i) {
    pcm[2 * i] = ToPcm(i < left.size() ? left[i] : 0.0f);
    pcm[2 * i + 1] = ToPcm(i < right.size() ? right[i] : 0.0f);
  }
  return AudioClip(std::move(name), 2, std::move(pcm));
}

}  // namespace engine
