#pragma once
// What every hit zone does whoever's health it feeds: scales a projectile's damage by the zone
// (a piercing kill takes all that is left), passes explosions, fire, ice and poison on, and lets
// an explosion tear the zone off its joint. The enemies' and the player's zones are this with
// their own health component.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "game/battle/ProjectileTarget.hpp"

namespace game {

template <class Health>
class HitZone : public engine::Component, public ProjectileTarget {
 public:
  engine::Ref<Health> hp;
  float damage_multiplier = 1;

  void Awake() override;

  void TakeHit(engine::GameObject& blade, float arrow_z, int damage_type, float damage) override;
  void TakeExplosionDamage();
  void TakeExplosionDamage2();
  void TakeExplosionDamageToArms();
  void BurnEnemy();
  void FreezeEnemy();
  void PoisonEnemy();
  void TearBodyPart();
  void TearBodyPart2();
};

}  // namespace game
