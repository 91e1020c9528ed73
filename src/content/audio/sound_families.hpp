#pragma once
// Each family of the game's sounds registers its clips; RegisterGameSounds calls them all.
#include "engine/audio/clip_library.hpp"

namespace content {

void RegisterWeaponSounds(engine::ClipLibrary& library);
void RegisterImpactSounds(engine::ClipLibrary& library);
void RegisterMagicSounds(engine::ClipLibrary& library);
void RegisterVoiceSounds(engine::ClipLibrary& library);
void RegisterInterfaceSounds(engine::ClipLibrary& library);
void RegisterBackgroundMusic(engine::ClipLibrary& library);

}  // namespace content
