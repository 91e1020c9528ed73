#pragma once
// One of the player's hit zones ("head", "body", arms): scales a projectile's damage by the zone
// and hands it to the player's health; a sword hit always kills; explosions may tear the zone off.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace game {

class PlayerHPD;

class PlayerCriticalPointD : public engine::Component {
 public:
  engine::Ref<PlayerHPD> hp;
  float damage_multiplier = 1;

  void Awake() override;

  void TakeHit(engine::GameObject& blade, float arrow_z, int damage_type, float damage);
  void TakeHitFromSword(engine::Vec2 point, float arrow_z);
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
