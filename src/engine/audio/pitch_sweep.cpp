#include "engine/audio/pitch_sweep.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

float PitchSweep::At(float t) const {
  if (seconds <= 0.0f || t >= seconds) return end_hz;
  const float u = std::max(t, 0.0f) / seconds;
  // A zero or negative end point cannot be reached exponentially; glide linearly instead.
  if (curve == SweepCurve::kLinear || start_hz <= 0.0f || end_hz <= 0.0f) {
    return start_hz + (end_hz - start_hz) * u;
  }
  return start_hz * std::pow(end_hz / start_hz, u);
}

}  // namespace engine
