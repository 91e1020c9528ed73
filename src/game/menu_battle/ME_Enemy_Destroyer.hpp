#pragma once
// On a menu archer's body: the archer goes when the body reaches the "EnemyDestroyer" zone.
#include "engine/core/component.hpp"

namespace game {

class ME_Enemy_Destroyer : public engine::Component {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
