#pragma once
// A menu archer's health: its hit zones take it down, and at zero the archer falls as a rag
// doll, stops shooting, asks the spawner for a replacement and is removed 4 s later.
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace game {

class ME_Aiming;

class ME_HP : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Rigidbody2D>> rgd_bodies;
  engine::Ref<ME_Aiming> enemy_aiming;
  float hp = 1;
  engine::Ref<engine::Rigidbody2D> body_rgd;
  bool isDead = false;
  const engine::AudioClip* head_shot_sound = nullptr;
  std::vector<const engine::AudioClip*> impact_sounds;
  std::vector<const engine::AudioClip*> dead_sounds;

  void Awake() override;

  void TakeDamage(float damage);
  void Dead();
  void PlayImpactSound(int type);
  void PlayDeadSounds();
};

}  // namespace game
