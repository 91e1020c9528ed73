#pragma once
// A short-lived hole that swallows whatever loose thing enters it, except the player. The ground,
// the platforms and the fixed scenery (colliders without a body) are never swallowed.
#include "engine/core/component.hpp"

namespace game {

class Black_hole : public engine::Component {
 public:
  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
