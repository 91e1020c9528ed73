#pragma once
// The bonus box: every arrow of the player's that hits it adds the bonus arrows to the weapon
// slots. It stays, to be shot again.
#include "engine/core/component.hpp"
#include "engine/core/resources.hpp"

namespace game {

class BonusBox : public engine::Component {
 public:
  engine::ObjectTemplate hit_effect;  // made at the box for every hit

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void CollideWithArrow();
};

}  // namespace game
