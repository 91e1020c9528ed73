#pragma once
// A mage's energy shield: it grows around the mage, and for a few hits or seconds destroys the
// arrows that meet it or, when reflecting, turns them back at the player as enemy arrows.
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/physics/collider2d.hpp"

namespace game {

class E_EnergyShield : public engine::Component {
 public:
  int hp = 1;
  engine::ObjectTemplate EffectOnCollision, EffectOnCollision_2;
  engine::ObjectTemplate collition_effect;
  std::vector<const engine::AudioClip*> impact_sounds;
  engine::Ref<engine::Collider2D> shield_coll;
  engine::Ref<engine::GameObject> reflecting_sprite;

  float life_time = 0;
  int current_hp = 0;
  bool is_active = false;
  bool is_reflects_arrows = false;

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  void Activate();
  void Deactivate();
  void MakeReflecting();
  void SetLifeTime(float value) { life_time = value; }
  // The mage's own fireballs leave from inside the shield and pass through it.
  void LetThrough(engine::GameObject& fireball);
  // Growing or up: a shield in either state still has to be taken down.
  bool isRaised() const { return is_active || rising_; }

 private:
  void ArrowHit(engine::Collider2D& arrow);
  bool IsOwnFireball(const engine::GameObject& projectile);

  bool rising_ = false;
  std::vector<engine::Ref<engine::GameObject>> own_fireballs_;
};

}  // namespace game
