#pragma once
// The apple an archer carries on his head: shooting it heals the player, and with the gold-bonus
// helmet it turns golden and pays coins too.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/resources.hpp"
#include "engine/render/vector_sprite.hpp"

namespace game {

class BonusHP : public engine::Component {
 public:
  static inline engine::Event<> OnHit;

  std::vector<const engine::AudioClip*> impactSounds;
  engine::ObjectTemplate bonusHP_Particle;
  engine::ObjectTemplate bonusHP_Particle_gold;
  std::shared_ptr<const engine::VectorSprite> golden_apple_spr;

  void Start() override { ChangeSprite(); }
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void ChangeSprite();

 private:
  bool taken_ = false;
};

}  // namespace game
