#pragma once
// The spear in the player's hands. Only the parts the weapon controller calls exist yet: the
// spear's aiming, throw and power spear come with the throwing weapons.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace game {

class PlayerAimingSpear : public engine::Component {
 public:
  bool can_throw_spear = false;
  float base_arrow_holding_time = 0;
  float current_arrow_holding_time = 0;
  float second_base_arrow_holding_time = 0;
  float second_current_arrow_holding_time = 0;

  void LoadPowerArrowEffect() {}
  void PowerArrorTimer() {}
  void RotateAimingBlog(engine::Vec2 /*pos1*/, engine::Vec2 /*pos2*/) {}
  void LaunchSpear() {}
  void KillPlayer() {}
  void ShowSpearAfterFreeze() {}
};

}  // namespace game
