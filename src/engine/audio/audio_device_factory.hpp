#pragma once
// Picks the device for this run: silent when headless or when the system has no usable audio.
#include <memory>

#include "engine/audio/audio_device.hpp"

namespace engine {

std::unique_ptr<AudioDevice> CreateAudioDevice(bool headless);

}  // namespace engine
