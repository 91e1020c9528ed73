#pragma once
// A swordsman's sword: the first touch on the player's hit zones finds the struck point along
// the blade and kills through the zone. Each sword hurts the player once.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace game {

class SwordController : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody2D> swordRigidbody;
  engine::Ref<engine::GameObject> point;
  engine::ObjectTemplate mini_explosion;
  engine::Ref<engine::GameObject> blood;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void CollideWithPlayer(engine::Collider2D& other);

  bool hasHit() const { return isStack; }

 private:
  bool isStack = false;
};

}  // namespace game
