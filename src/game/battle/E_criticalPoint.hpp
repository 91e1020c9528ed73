#pragma once
// One of an enemy's hit zones ("head", "body", arms): scales a projectile's damage by the zone
// and hands it to the enemy's health; explosions may tear the zone off.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace game {

class E_hp;

class E_criticalPoint : public engine::Component {
 public:
  engine::Ref<E_hp> hp;
  float damage_multiplier = 1;

  void Awake() override;

  bool IsEnemyFrozen() const;
  void TakeHit(engine::GameObject& blade, float arrow_z, int damage_type, float damage);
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
