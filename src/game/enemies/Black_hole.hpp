#pragma once
// A short-lived hole that swallows whatever enters it, except the player.
#include "engine/core/component.hpp"

namespace game {

class Black_hole : public engine::Component {
 public:
  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
