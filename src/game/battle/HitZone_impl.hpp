/*
 * A projectile, blast or status effect landing on one limb is handed to the health component that
 * `hp` points to, and blasts also schedule the limb's own tearing. `Awake` registers the two
 * tearing methods under the names that the delayed `Invoke` calls use, so the strings must match.
 */
#pragma once
// The bodies of HitZone, included only where a zone type is instantiated (next to its health).
#include "engine/core/random.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "game/battle/DamageTypes.hpp"
#include "game/battle/HitZone.hpp"

namespace game {
namespace hit_zone {
// Limbs fly off a moment after the blast, not in the same frame.
inline constexpr float kMinTearDelay = 0.05f, kMaxTearDelay = 0.1f;
}  // namespace hit_zone

template <class Health>
void HitZone<Health>::Awake() {
  Expose("TearBodyPart", [this] { TearBodyPart(); });
  Expose("TearBodyPart2", [this] { TearBodyPart2(); });
}

// A multiplier of 2 turns 3 damage into 6. A piercing hit ignores both numbers and passes the
// remaining health, which brings it to exactly zero.
template <class Health>
void HitZone<Health>::TakeHit(engine::GameObject& blade, float arrow_z, int damage_type, float damage) {
  if (!hp) return;
  const float dealt = damage_type == damage_types::kPiercing ? hp->hp : damage_multiplier * damage;
  hp->TakeDamage(gameObject(), blade, arrow_z, dealt, damage_type);
}

// The tearing is scheduled before the health is looked at, so a dead body can still lose limbs.
template <class Health>
void HitZone<Health>::TakeExplosionDamage() {
  Invoke("TearBodyPart", engine::Random::Range(hit_zone::kMinTearDelay, hit_zone::kMaxTearDelay));
  if (hp && !hp->isDead) hp->TakeExplosionDamage();
}

template <class Health>
void HitZone<Health>::TakeExplosionDamage2() {
  Invoke("TearBodyPart2", engine::Random::Range(hit_zone::kMinTearDelay, hit_zone::kMaxTearDelay));
  if (hp && !hp->isDead) hp->TakeExplosionDamage();
}

template <class Health>
void HitZone<Health>::TakeExplosionDamageToArms() {
  Invoke("TearBodyPart", engine::Random::Range(hit_zone::kMinTearDelay, hit_zone::kMaxTearDelay));
}

template <class Health>
void HitZone<Health>::BurnEnemy() {
  if (hp && hp->current_state != Health::states::on_fire) hp->InstantlyBurnEnemy();
}

template <class Health>
void HitZone<Health>::FreezeEnemy() {
  if (hp) hp->InstantlyFreezeEnemy();
}

// Frozen bodies refuse poison here, since `PlayerHPD` holds one state at a time.
template <class Health>
void HitZone<Health>::PoisonEnemy() {
  if (hp && !hp->isFrozen()) hp->PoisonEnemy();
}

// Half of these calls do nothing; `TearBodyPart2` skips the draw.
template <class Health>
void HitZone<Health>::TearBodyPart() {
  if (engine::Random::Value() > 0.5f) TearBodyPart2();
}

template <class Health>
void HitZone<Health>::TearBodyPart2() {
  auto* joint = gameObject().template GetComponent<engine::HingeJoint2D>();
  if (!joint) return;
  joint->SetEnabled(false);
  transform().SetParent(nullptr);
}

}  // namespace game
