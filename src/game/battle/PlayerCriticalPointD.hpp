#pragma once
// One of the player's hit zones ("head", "body", arms): scales a projectile's damage by the zone
// and hands it to the player's health; a sword hit always kills; explosions may tear the zone off.
#include "engine/core/math.hpp"
#include "game/battle/HitZone.hpp"

namespace game {

class PlayerHPD;

class PlayerCriticalPointD : public HitZone<PlayerHPD> {
 public:
  void TakeHitFromSword(engine::Vec2 point, float arrow_z);
};

extern template class HitZone<PlayerHPD>;

}  // namespace game
