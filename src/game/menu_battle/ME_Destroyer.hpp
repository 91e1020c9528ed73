#pragma once
// A clean-up zone of the menu's battle: projectiles and loose ground pieces that enter it go.
#include "engine/core/component.hpp"

namespace game {

class ME_Destroyer : public engine::Component {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
