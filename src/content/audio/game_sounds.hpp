#pragma once
// Every sound of the game, synthesised on the spot. Names follow the clip fields that use them;
// lists of variants are "field_0", "field_1", ... (ClipLibrary::FindGroup).
#include <string_view>

#include "engine/audio/clip_library.hpp"

namespace content {

// The looping track for BackgroundMusic.
inline constexpr std::string_view kBackgroundMusic = "background_music";

void RegisterGameSounds(engine::ClipLibrary& library);

}  // namespace content
