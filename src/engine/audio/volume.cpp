/*
 * Forces a volume into [0, 1], logging a warning whenever the input is out of range or NaN.
 */
#include "engine/audio/volume.hpp"

#include <cmath>

#include "engine/core/log.hpp"

namespace engine {

float ClampVolume(float volume) {
  // NaN needs its own test because both range comparisons below are false for it.
  if (std::isnan(volume)) {
    Log::Warn("AudioDevice: volume is NaN; using 0");
    return 0.0f;
  }
  if (volume < 0.0f || volume > 1.0f) {
    Log::Warn("AudioDevice: volume ", volume, " is outside [0, 1]; clamped");
    return volume < 0.0f ? 0.0f : 1.0f;
  }
  return volume;
}

}  // namespace engine
