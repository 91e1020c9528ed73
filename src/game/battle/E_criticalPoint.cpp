#include "game/battle/E_criticalPoint.hpp"

#include "engine/core/random.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "game/battle/E_hp.hpp"

namespace game {
namespace {
constexpr int kPiercing = 6;
constexpr float kMinTearDelay = 0.05f, kMaxTearDelay = 0.1f;
}  // namespace

void E_criticalPoint::Awake() {
  Expose("TearBodyPart", [this] { TearBodyPart(); });
  Expose("TearBodyPart2", [this] { TearBodyPart2(); });
}

bool E_criticalPoint::IsEnemyFrozen() const { return hp && hp->isFrozen(); }

void E_criticalPoint::TakeHit(engine::GameObject& blade, float arrow_z, int damage_type, float damage) {
  if (!hp) return;
  const float dealt = damage_type == kPiercing ? hp->hp : damage_multiplier * damage;
  hp->TakeDamage(gameObject(), blade, arrow_z, dealt, damage_type);
}

void E_criticalPoint::TakeExplosionDamage() {
  Invoke("TearBodyPart", engine::Random::Range(kMinTearDelay, kMaxTearDelay));
  if (hp && !hp->isDead) hp->TakeExplosionDamage();
}

void E_criticalPoint::TakeExplosionDamage2() {
  Invoke("TearBodyPart2", engine::Random::Range(kMinTearDelay, kMaxTearDelay));
  if (hp && !hp->isDead) hp->TakeExplosionDamage();
}

void E_criticalPoint::TakeExplosionDamageToArms() {
  Invoke("TearBodyPart", engine::Random::Range(kMinTearDelay, kMaxTearDelay));
}

void E_criticalPoint::BurnEnemy() {
  if (hp && hp->current_state != E_hp::states::on_fire) hp->InstantlyBurnEnemy();
}

void E_criticalPoint::FreezeEnemy() {
  if (hp) hp->InstantlyFreezeEnemy();
}

void E_criticalPoint::PoisonEnemy() {
  if (hp && !hp->isFrozen()) hp->PoisonEnemy();
}

void E_criticalPoint::TearBodyPart() {
  if (engine::Random::Value() > 0.5f) TearBodyPart2();
}

void E_criticalPoint::TearBodyPart2() {
  auto* joint = gameObject().GetComponent<engine::HingeJoint2D>();
  if (!joint) return;
  joint->SetEnabled(false);
  transform().SetParent(nullptr);
}

}  // namespace game
