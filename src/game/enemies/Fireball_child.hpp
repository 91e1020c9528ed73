#pragma once
// The fireball's second collider, listening for the player's projectiles: one that touches it
// is removed and the fireball goes off where it was struck.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace game {

class FireballController;

class Fireball_child : public engine::Component {
 public:
  engine::Ref<FireballController> fireball_controller;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void CollideWithArrow(engine::Collider2D& other);

 private:
  bool isStack = false;
};

}  // namespace game
