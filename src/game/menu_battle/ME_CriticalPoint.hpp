#pragma once
// One hit zone of a menu archer: every hit takes the zone's own `damage`, whatever struck it,
// sounds and bleeds. The player's menu arrows call it directly; spears, shurikens and axes
// reach it as any projectile reaches a zone.
#include "engine/core/component.hpp"
#include "engine/core/resources.hpp"
#include "game/battle/ProjectileTarget.hpp"

namespace game {

class ME_HP;

class ME_CriticalPoint : public engine::Component, public ProjectileTarget {
 public:
  engine::Ref<ME_HP> hp;
  float damage = 1;
  int sound_type = 0;  // 1 headshot, 2 impact, other values silent
  engine::ObjectTemplate blood_particle;

  void TakeHit(engine::GameObject& blade, float arrow_z);
  void TakeHit(engine::GameObject& blade, float arrow_z, int damage_type,
               float projectile_damage) override;
  void SpawnBlood(engine::GameObject& blade, float arrow_z);
};

}  // namespace game
