/*
 * Plays single clips, random picks from a list and layered sounds, all ending in Play, which
 * checks the sound setting.
 */
#include "game/battle/SoundEffects.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "game/state/GlobalVariables.hpp"

namespace game {

void SoundEffects::Play(Clip clip) {
  if (GlobalVariables::sound) world().System<engine::AudioSystem>().PlayOnce(clip);
}

void SoundEffects::PlayOneOf(const std::vector<Clip>& clips) {
  if (!GlobalVariables::sound || clips.empty()) return;
  // The upper bound is the list's size and is never drawn: three clips give index 0, 1 or 2.
  Play(clips[engine::Random::Range(0, static_cast<int>(clips.size()))]);
}

void SoundEffects::PlayImpactSound(std::string_view body_part_name) {
  if (body_part_name == "head") {
    Play(head_shot_sound);
  } else {
    PlayOneOf(impact_sounds);
  }
}

// Three clips start in the same call and sound together as one explosion.
void SoundEffects::PlayExplosionSound() {
  Play(Explode_10);
  Play(Explode_07);
  Play(FireHit_01);
}

}  // namespace game
