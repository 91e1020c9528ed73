#pragma once
// A duel player's spear: the battle's, counting nothing, and every throw turns harmful to
// players a moment after it leaves and lowers the thrower's spawn shield.
#include "game/weapons/PlayerAimingSpear.hpp"

namespace game {

class PlayerAimingSpear_TwoPlayers : public PlayerAimingSpear {
 protected:
  void CountThrow() override {}
  void Thrown(engine::GameObject& projectile) override;
};

}  // namespace game
