/*
 * Gives the battle one shared place to ask for a sound by event instead of by clip. Each public
 * method picks a clip or a list and hands it to the private Play or PlayOneOf, so callers need not
 * check the sound setting themselves. Awake publishes the component through instance.
 */
#pragma once
// The battle's one-shot sounds. Nothing plays while the sound setting is off; a list plays one of
// its clips chosen uniformly.
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class SoundEffects : public engine::Component {
 public:
  using Clip = const engine::AudioClip*;
  // Empty until a SoundEffects has run Awake; if a second one wakes, it replaces the first.
  static inline engine::Ref<SoundEffects> instance;

  Clip head_shot_sound = nullptr;
  // An empty list is allowed and simply stays silent, since PlayOneOf returns before drawing an
  // index.
  std::vector<Clip> impact_sounds;
  std::vector<Clip> dead_sounds;
  std::vector<Clip> ice_dead_sounds;
  Clip freeze_sound = nullptr;
  Clip bonus_hp_sound = nullptr;
  Clip Explode_10 = nullptr;
  Clip Explode_07 = nullptr;
  Clip FireHit_01 = nullptr;
  Clip freeze_area_sound = nullptr;
  Clip black_hole_sound = nullptr;
  Clip WindHit_01 = nullptr;
  Clip EarthMagic_01 = nullptr;
  Clip fireball = nullptr;
  Clip teleport = nullptr;
  Clip helmet_sound = nullptr;
  std::vector<Clip> metal_impact_sounds;

  void Awake() override { instance = this; }

  void PlayDeadSounds() { PlayOneOf(dead_sounds); }
  void PlayIceDeadSounds() { PlayOneOf(ice_dead_sounds); }
  void PlayImpactSound(std::string_view body_part_name);
  void PlayFreezeSound() { Play(freeze_sound); }
  void PlayFreezeAreaSound() { Play(freeze_area_sound); }
  void PlayBonusHPSound() { Play(bonus_hp_sound); }
  void PlayExplosionSound();
  void PlayExplosionSound_lightning() { Play(WindHit_01); }
  void PlayPoisonSound() { Play(EarthMagic_01); }
  void PlayFireballSound() { Play(fireball); }
  void PlayTeleportSound() { Play(teleport); }
  void PlayHelmetSound() { Play(helmet_sound); }
  void PlayMetalImpactSounds() { PlayOneOf(metal_impact_sounds); }
  void BlackHoleSound() { Play(black_hole_sound); }

 private:
  // Kept private so that a new sound needs a named method here.
  void Play(Clip clip);
  void PlayOneOf(const std::vector<Clip>& clips);
};

}  // namespace game
