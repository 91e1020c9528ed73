#pragma once
// One of an enemy's hit zones ("head", "body", arms): scales a projectile's damage by the zone
// and hands it to the enemy's health; explosions may tear the zone off.
#include "game/battle/HitZone.hpp"

namespace game {

class E_hp;

class E_criticalPoint : public HitZone<E_hp> {
 public:
  bool IsEnemyFrozen() const;
};

extern template class HitZone<E_hp>;

}  // namespace game
