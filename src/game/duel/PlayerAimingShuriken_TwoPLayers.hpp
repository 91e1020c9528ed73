#pragma once
// A duel player's shuriken: the battle's, counting nothing, and every throw turns harmful to
// players a moment after it leaves and lowers the thrower's spawn shield.
#include "game/weapons/PlayerAimingShuriken.hpp"

namespace game {

class PlayerAimingShuriken_TwoPLayers : public PlayerAimingShuriken {
 protected:
  void CountThrow() override {}
  // The duel's shuriken spins faster.
  float ShurikenSpin() const override { return -400.0f; }
  void Thrown(engine::GameObject& projectile) override;
};

}  // namespace game
