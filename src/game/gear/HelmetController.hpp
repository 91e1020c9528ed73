#pragma once
// A helmet on an enemy's or the player's head. Hit counting and falling off come with the
// equipment.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace game {

class HelmetController : public engine::Component {
 public:
  bool is_on_player = false;

  void TakeHit(engine::Vec2 /*point*/, float /*bullet_velocity_x*/) {}
};

}  // namespace game
