#pragma once
// A swordsman's wooden shield. Breaking and burning come with the swordsman.
#include "engine/core/component.hpp"

namespace game {

class Shield : public engine::Component {
 public:
  float hp = 0;

  void TakeHit(int /*damage_type*/, float /*damage*/) {}
};

}  // namespace game
