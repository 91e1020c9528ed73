#pragma once
// A boundary of the play area: whatever crosses it is removed.
#include "engine/core/component.hpp"

namespace game {

class ObjectDestroyer : public engine::Component {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace game
