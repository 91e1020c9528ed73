#pragma once
// The spawn shield of a duel player: up at full size the moment the archer appears, it takes
// `hp` projectiles (destroying or reflecting each) and goes down after `life_time`, at the first
// shot or at death.
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace game {

class EnergyShield_TwoPlayers : public engine::Component {
 public:
  float life_time = 3;
  int hp = 2;
  int current_hp = 0;
  bool is_active = false;
  engine::ObjectTemplate EffectOnCollision, EffectOnCollision_2;
  engine::ObjectTemplate collition_effect, collition_effect_2;
  std::vector<const engine::AudioClip*> impact_sounds;
  engine::Ref<engine::Collider2D> shield_coll;
  bool is_reflects_arrows = false;
  engine::Ref<engine::Rigidbody2D> other_rgb;
  bool use_for_player_2 = false;
  float angle2 = 0;

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void ActivateImmediately();
  void Deactivate();
  void CollideWithArrow(engine::Collider2D& other);
  void GetAngle(engine::Vec2 point);
};

}  // namespace game
