#include "engine/audio/noise.hpp"

namespace engine {

float Noise::Next() {
  // xorshift32: plenty for noise, and never falls into the all-zero state from a non-zero one.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_) * (2.0f / 4294967295.0f) - 1.0f;
}

Signal WhiteNoise(float seconds, std::uint32_t seed) {
  Signal out(SecondsToSamples(seconds));
  Noise noise(seed);
  for (float& s : out) s = noise.Next();
  return out;
}

}  // namespace engine
