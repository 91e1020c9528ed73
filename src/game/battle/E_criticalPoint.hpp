#pragma once
// An enemy's hit zone. Damage, statuses and death come with the enemies' health.
#include "engine/core/component.hpp"

namespace engine {
class GameObject;
}

namespace game {

class E_criticalPoint : public engine::Component {
 public:
  float damage_multiplier = 1;

  bool IsEnemyFrozen() const { return false; }
  void TakeHit(engine::GameObject& /*blade*/, float /*arrow_z*/, int /*damage_type*/, float /*damage*/) {}
};

}  // namespace game
