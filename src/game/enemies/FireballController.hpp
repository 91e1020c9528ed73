#pragma once
// A fireball of the mages and the flying enemy: it flies under gravity and goes off when it
// reaches the player or when one of the player's projectiles shoots it down. Either way it goes
// off once: its blast (an Explosion) does the damage.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/resources.hpp"

namespace game {

class FireballController : public engine::Component {
 public:
  engine::ObjectTemplate explosion;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void CollideWithPlayer(engine::Collider2D& other);

  // Leaves the blast at `at` and removes the ball, once: later calls do nothing.
  void GoOff(engine::Vec2 at, float rotation);
  bool hasGoneOff() const { return isStack; }

 private:
  bool isStack = false;
};

}  // namespace game
