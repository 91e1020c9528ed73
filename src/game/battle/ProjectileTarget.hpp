#pragma once
// What a projectile strikes when it meets a hit zone, whoever's health the zone feeds: the
// battle's enemies and player, or the menu's archers. Arrows, spears, shurikens and axes reach
// a zone only through this, so they work wherever a zone stands.
#include "engine/core/game_object.hpp"

namespace game {

class ProjectileTarget {
 public:
  virtual ~ProjectileTarget() = default;
  virtual void TakeHit(engine::GameObject& blade, float arrow_z, int damage_type, float damage) = 0;
};

}  // namespace game
