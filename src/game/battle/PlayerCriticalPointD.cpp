#include "game/battle/PlayerCriticalPointD.hpp"

#include "engine/core/random.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "game/battle/PlayerHPD.hpp"

namespace game {
namespace {
constexpr int kPiercing = 6;
constexpr float kSwordDamage = 20.0f;
constexpr float kMinTearDelay = 0.05f, kMaxTearDelay = 0.1f;
}  // namespace

void PlayerCriticalPointD::Awake() {
  Expose("TearBodyPart", [this] { TearBodyPart(); });
  Expose("TearBodyPart2", [this] { TearBodyPart2(); });
}

void PlayerCriticalPointD::TakeHit(engine::GameObject& blade, float arrow_z, int damage_type, float damage) {
  if (!hp) return;
  const float dealt = damage_type == kPiercing ? hp->hp : damage_multiplier * damage;
  hp->TakeDamage(gameObject(), blade, arrow_z, dealt, damage_type);
}

void PlayerCriticalPointD::TakeHitFromSword(engine::Vec2 point, float arrow_z) {
  if (hp) hp->TakeDamageFromSword(gameObject(), point, arrow_z, kSwordDamage, 0);
}

void PlayerCriticalPointD::TakeExplosionDamage() {
  Invoke("TearBodyPart", engine::Random::Range(kMinTearDelay, kMaxTearDelay));
  if (hp && !hp->isDead) hp->TakeExplosionDamage();
}

void PlayerCriticalPointD::TakeExplosionDamage2() {
  Invoke("TearBodyPart2", engine::Random::Range(kMinTearDelay, kMaxTearDelay));
  if (hp && !hp->isDead) hp->TakeExplosionDamage();
}

void PlayerCriticalPointD::TakeExplosionDamageToArms() {
  Invoke("TearBodyPart", engine::Random::Range(kMinTearDelay, kMaxTearDelay));
}

void PlayerCriticalPointD::BurnEnemy() {
  if (hp && hp->current_state != PlayerHPD::states::on_fire) hp->InstantlyBurnEnemy();
}

void PlayerCriticalPointD::FreezeEnemy() {
  if (hp) hp->InstantlyFreezeEnemy();
}

void PlayerCriticalPointD::PoisonEnemy() {
  if (hp && !hp->isFrozen()) hp->PoisonEnemy();
}

void PlayerCriticalPointD::TearBodyPart() {
  if (engine::Random::Value() > 0.5f) TearBodyPart2();
}

void PlayerCriticalPointD::TearBodyPart2() {
  auto* joint = gameObject().GetComponent<engine::HingeJoint2D>();
  if (!joint) return;
  joint->SetEnabled(false);
  transform().SetParent(nullptr);
}

}  // namespace game
