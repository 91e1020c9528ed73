/*
 * Passes a hit to the archer's shared health first, then plays the zone's sound and spawns its
 * blood, so a dead archer takes no more damage but still sounds and bleeds.
 */
#include "game/menu_battle/ME_CriticalPoint.hpp"

#include "engine/core/world.hpp"
#include "engine/scene/particle_emission_angle.hpp"
#include "game/menu_battle/ME_HP.hpp"

namespace game {

void ME_CriticalPoint::TakeHit(engine::GameObject& blade, float arrow_z) {
  if (hp && !hp->isDead) hp->TakeDamage(damage);
  if (hp) hp->PlayImpactSound(sound_type);
  SpawnBlood(blade, arrow_z);
}

void ME_CriticalPoint::TakeHit(engine::GameObject& blade, float arrow_z, int, float) {
  TakeHit(blade, arrow_z);
}

void ME_CriticalPoint::SpawnBlood(engine::GameObject& blade, float arrow_z) {
  if (!blood_particle) return;
  engine::GameObject* blood = world().Instantiate(blood_particle, &transform());
  if (!blood) return;
  // Only x and y come from the blade; the blood keeps the z it was instantiated with.
  blood->transform().SetPosition(
      {blade.transform().position().xy(), blood->transform().position().z});
  blood->transform().SetRotation(engine::EmissionAngleFromEuler(arrow_z, -90));
}

}  // namespace game
