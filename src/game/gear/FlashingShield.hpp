#pragma once
// What the bow shield and the flying shield's balls share: an enemy arrow that touches them
// flashes them opaque for 0.2 s and is destroyed or, when reflecting, sent back.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/resources.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/vector_sprite.hpp"
#include "engine/scene/sprite_renderer.hpp"

namespace game {

class FlashingShield : public engine::Component {
 public:
  // White at 168 of 255: the shield's resting look.
  static constexpr float kTranslucentAlpha = 168.0f / 255.0f;

  engine::ObjectTemplate collition_effect, collition_effect_2;
  std::vector<const engine::AudioClip*> impact_sounds;
  engine::Ref<engine::SpriteRenderer> spr;
  bool is_reflects_arrows = false;
  std::shared_ptr<const engine::VectorSprite> reflecting_sprite;
  engine::Ref<engine::Rigidbody2D> other_rgb;

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void CollideWithArrow(engine::Collider2D& other);
  void Test();

 protected:
  // After each arrow the shield took, reflected or not.
  virtual void ArrowTaken(bool reflected) = 0;
  void ShowReflecting();
};

}  // namespace game
