#pragma once
// Karplus–Strong plucked string: a burst of noise circulating in a short delay line that loses
// its highs each pass. Sounds like a lute, a harp or a bowstring, at almost no cost.
#include <cstdint>

#include "engine/audio/signal.hpp"

namespace engine {

struct Pluck {
  float frequency_hz = 220.0f;
  float seconds = 1.0f;
  // 0..1: how much of the initial burst's top end survives (0 = dull thumb, 1 = bright pick).
  float brightness = 0.5f;
  // Loss per pass through the string, just under 1: lower dies sooner.
  float sustain = 0.996f;
  std::uint32_t seed = 1;
};

Signal PluckedString(const Pluck& pluck);

}  // namespace engine
