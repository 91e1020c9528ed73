#pragma once
// One ball of the flying shield: it turns back or destroys the enemy arrows it meets, and
// reflects when the equipped skill is the reflecting flying shield.
#include "game/gear/FlashingShield.hpp"

namespace game {

class EnergyBall : public FlashingShield {
 public:
  void Start() override;

 protected:
  void ArrowTaken(bool reflected) override;
};

}  // namespace game
