#pragma once
// A helmet on an enemy's or the player's head: it takes a set number of hits, then falls off;
// hits on a healing helmet are announced to whoever listens.
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/math.hpp"
#include "engine/core/resources.hpp"

namespace game {

class HelmetController : public engine::Component {
 public:
  using HealAction = engine::Event<float>;
  static inline HealAction OnHit;

  int helmet_hp = 1;
  bool isDead = false;
  bool is_on_player = false;
  int helmet_type = 0;
  engine::ObjectTemplate sparks;

  void TakeHit(engine::Vec2 point, float bullet_velocity_x);
  void KillHelmet();
  void ReleseHelmet();

  // The helmet whose hit OnHit is announcing, while it does: the event is global, and only
  // the wearer of that helmet may answer it.
  static const HelmetController* Announcing() { return announcing_; }

 private:
  static inline const HelmetController* announcing_ = nullptr;
};

}  // namespace game
