#pragma once
// A duel player's selection on its own panel. The panel outlives the players: each respawned
// archer links itself to it again and finds the selection and the stocks as they were.
#include "game/gear/CurrentWeapon.hpp"

namespace game {

class PlayerWeaponController_TwoPlayers;

class CurrentWeapon_TwoPlayers : public CurrentWeapon {
 public:
  // Not the battle's single selection: there is one per player.
  void Awake() override {}

  // A new archer takes over the panel and shows the selected kind's effect on its arrow.
  void Linking_With_CurrentWeapon(PlayerWeaponController_TwoPlayers& controller);
  void SetArrowEffect();
  // The shot the bow has just loosed costs one of the selected kind.
  void SpendArrow();
  // The dying archer's panel shows the bow again: a respawned archer starts with it.
  void Reset_Weapon_1_anim();

 protected:
  bool RefusesChange() const override;

 private:
  PlayerWeaponController_TwoPlayers* Archer() const;
};

}  // namespace game
