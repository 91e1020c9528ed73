#pragma once
// A duel player's bow: the battle's bow reading its own player's panel, shooting to the left for
// the right player, and counting nothing. Its arrows leave harmless to their shooter and turn
// into "e_arrow" a moment later, once they have cleared the shooter's body; the first shot of a
// life lowers the spawn shield.
#include <array>

#include "game/battle/PlayerAimingBow.hpp"

namespace game {

class CurrentWeapon_TwoPlayers;
class PlayerWeaponController_TwoPlayers;

class PlayerAimingBow_TwoPlayer : public PlayerAimingBow {
 public:
  // The extra arrows of the last multi-arrow shot.
  std::array<engine::Ref<engine::GameObject>, 4> bulletInstances;

 protected:
  int CurrentArrowKind() const override;
  void CountArrows(int /*count*/) override {}
  void SpendArrow(int kind) override;
  void Launched(const std::vector<engine::GameObject*>& shots, bool power_shot) override;

 private:
  PlayerWeaponController_TwoPlayers* Controller() const;
  // The player's own panel, as its controller linked it.
  CurrentWeapon_TwoPlayers* Panel() const;
};

}  // namespace game
