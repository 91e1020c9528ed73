/*
 * Returns the silent device when headless, otherwise tries the real one and falls back to silence
 * with a warning, so callers always receive a device.
 */
#include "engine/audio/audio_device_factory.hpp"

#include "engine/audio/sdl_mixer_device.hpp"
#include "engine/audio/silent_device.hpp"
#include "engine/core/log.hpp"

namespace engine {

std::unique_ptr<AudioDevice> CreateAudioDevice(bool headless) {
  if (headless) return std::make_unique<SilentDevice>();
  if (auto device = SdlMixerDevice::Open()) return device;
  Log::Warn("Audio: no sound device could be opened; the game runs silent");
  return std::make_unique<SilentDevice>();
}

}  // namespace engine
