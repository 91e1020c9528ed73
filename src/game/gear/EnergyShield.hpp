#pragma once
// The player's bubble: raised for `life_time` seconds or until it has taken `hp` enemy arrows,
// which it destroys or, when reflecting, sends back.
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/resources.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/vector_sprite.hpp"

namespace game {

class PlayerSkills;

class EnergyShield : public engine::Component {
 public:
  float life_time = 0;
  int hp = 1;
  int current_hp = 0;
  bool is_active = false;
  engine::ObjectTemplate EffectOnCollision, EffectOnCollision_2;
  engine::ObjectTemplate collition_effect, collition_effect_2;
  std::vector<const engine::AudioClip*> impact_sounds;
  bool is_player_shield = false;
  engine::Ref<PlayerSkills> player_skills;
  engine::Ref<engine::Collider2D> shield_coll;
  bool is_reflects_arrows = false;
  std::shared_ptr<const engine::VectorSprite> reflecting_sprite;
  engine::Ref<engine::Rigidbody2D> other_rgb;

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void MakeReflecting();
  void Activate();
  void Deactivate();
  void CollideWithArrow(engine::Collider2D& other);
  void GetAngle(engine::Vec2 a);
};

}  // namespace game
