#pragma once
// Deterministic white noise: the same seed always makes the same sound.
#include <cstdint>

#include "engine/audio/signal.hpp"

namespace engine {

class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}
  // Uniform in [-1, 1].
  float Next();

 private:
  std::uint32_t state_;
};

Signal WhiteNoise(float seconds, std::uint32_t seed);

}  // namespace engine
