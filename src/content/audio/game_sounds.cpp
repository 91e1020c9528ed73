/*
 * Fills the caller's clip library one sound family at a time, each call adding its clips to the
 * same library.
 */
#include "content/audio/game_sounds.hpp"

#include "content/audio/sound_families.hpp"

namespace content {

void RegisterGameSounds(engine::ClipLibrary& library) {
  RegisterWeaponSounds(library);
  RegisterImpactSounds(library);
  RegisterMagicSounds(library);
  RegisterVoiceSounds(library);
  RegisterInterfaceSounds(library);
  RegisterBackgroundMusic(library);
}

}  // namespace content
