#pragma once
// The duel's bonus heart: whichever player's projectile takes it gains a heart. The sign of the
// projectile's horizontal speed tells who shot it.
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/resources.hpp"

namespace game {

class BonusHeart : public engine::Component {
 public:
  using HealAction = engine::Event<float>;
  static inline HealAction OnHit;

  std::vector<const engine::AudioClip*> impactSounds;
  engine::ObjectTemplate bonusHP_Particle;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void DeleteHeart();

 private:
  bool taken_ = false;
};

}  // namespace game
