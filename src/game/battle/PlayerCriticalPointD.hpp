#pragma once
// One of the player's hit zones. The player's health comes with the enemies that shoot back.
#include "engine/core/component.hpp"

namespace engine {
class GameObject;
}

namespace game {

class PlayerCriticalPointD : public engine::Component {
 public:
  float damage_multiplier = 1;

  void TakeHit(engine::GameObject& /*blade*/, float /*arrow_z*/, int /*damage_type*/, float /*damage*/) {}
};

}  // namespace game
