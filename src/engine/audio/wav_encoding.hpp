#pragma once
// A clip as a WAV file image in memory: SDL_mixer converts such an image to whatever format the
// opened device really has, which raw loading would not do.
#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace engine {

std::vector<std::uint8_t> EncodeWav(const AudioClip& clip);

}  // namespace engine
