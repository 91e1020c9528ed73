#pragma once
// The shop's buy and click sounds, heard only while the sound setting is on.
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/world.hpp"
#include "game/state/GlobalVariables.hpp"

namespace game {

inline void PlayShopSound(engine::World& world, const engine::AudioClip* clip) {
  if (GlobalVariables::sound && clip) world.System<engine::AudioSystem>().PlayOnce(clip);
}

}  // namespace game
