/*
 * Supplies the star's own part of projectile behaviour: how it bounces, what it strikes and how it
 * is drawn once stuck. FindHit picks one collider around the star for the probe asked for, and
 * traits gives the numbers that differ between light and heavy stars. MeetProjectile passes other
 * projectiles to ImpactWithArrow, which throws both back. The state that matters throughout is
 * isStack and is_ricocheted.
 */
#include "game/weapons/ShurikenController.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "game/battle/DamageTypes.hpp"
#include "game/battle/Effects.hpp"
#include "game/battle/SoundEffects.hpp"
#include "game/gear/Player_statistics.hpp"

namespace game {
namespace {
using engine::Collider2D;
using engine::RaycastHit2D;
using engine::Vec2;

constexpr float kProbeRadius = 0.6875f;
constexpr float kRicochet = -0.2f;  // back at a fifth of the speed
constexpr int kBuriedOrder = -10;
constexpr int kInShieldOrder = 8;
constexpr float kHelmetTorque = 500.0f, kHeavyHelmetTorque = 100.0f;
// Off the player's own helmet a heavy star mostly turns one way.
constexpr float kPlayerHelmetTorqueMin = -500.0f, kPlayerHelmetTorqueMax = 500.0f;
constexpr float kHeavyPlayerHelmetTorqueMin = -200.0f, kHeavyPlayerHelmetTorqueMax = 100.0f;

bool IsEnemyHead(const Collider2D& c) { return c.CompareTag("Enemy") && c.gameObject().name == "head"; }
}  // namespace

ProjectileImpacts::Traits ShurikenController::traits() const {
  const bool heavy = is_heavy_shuriken;
  return {.heavy = heavy,
          .helmet_torque = heavy ? kHeavyHelmetTorque : kHelmetTorque,
          .own_helmet_torque_min = heavy ? kHeavyPlayerHelmetTorqueMin : kPlayerHelmetTorqueMin,
          .own_helmet_torque_max = heavy ? kHeavyPlayerHelmetTorqueMax : kPlayerHelmetTorqueMax,
          .sparks_on_helmet = true,
          .heavy_wood_damage_factor = 1,
          .heavy_moves_on_in_enemies = false};
}

// Order 8 applies to a star in a metal or wooden shield; at rest anywhere else it gets -10, which
// draws it behind sprites of a higher order in the same layer.
void ShurikenController::ShowAtRest(Rest rest) {
  if (!spr_rnd) return;
  const bool in_shield = rest == Rest::kMetalShield || rest == Rest::kWoodenShield;
  spr_rnd->sortingOrder = in_shield ? kInShieldOrder : kBuriedOrder;
}

// True means the collider was a projectile and has been dealt with, even if ImpactWithArrow
// ignored it because this star is stuck.
bool ShurikenController::MeetProjectile(Collider2D& other) {
  if (!other.CompareTag("Arrow") && !other.CompareTag("e_arrow")) return false;
  ImpactWithArrow(other);
  return true;
}

std::optional<RaycastHit2D> ShurikenController::FindHit(Probe probe) const {
  const Vec2 at = transform().position().xy();
  const Vec2 v = Velocity();
  // A star at rest has no direction of travel, and a zero vector can't be normalized, so its
  // rotation is used instead.
  const Vec2 heading = v.SqrLength() > 0 ? v.Normalized() : Vec2::FromAngle(transform().rotation());
  const bool piercing = damage_type == damage_types::kPiercing;
  std::optional<RaycastHit2D> any_enemy;
  for (const RaycastHit2D& hit :
       engine::Physics2D::CircleCastAll(world(), at, kProbeRadius, heading, 0, ProbeMask(probe))) {
    const Collider2D& c = *hit.collider;
    if (c.transform().IsChildOf(transform())) continue;
    const bool helmet = c.CompareTag("helmet");
    const bool shield = IsShieldTag(c);
    switch (probe) {
      case Probe::kHelmet:
        if (helmet) return hit;
        break;
      case Probe::kShield:
        if (shield) return hit;
        break;
      case Probe::kPlayer:
        // Piercing damage passes over helmets here, and over helmets and shields in the enemy
        // probes, so it reaches the body behind them.
        if (c.CompareTag("Player") || (helmet && !piercing)) return hit;
        break;
      case Probe::kEnemy:
      case Probe::kImmediate:
        // A head wins over any other part of an enemy met by the same circle.
        if (IsEnemyHead(c) || ((helmet || shield) && !piercing)) return hit;
        // Remembers the first ordinary body part and keeps looking, since a head, helmet or shield
        // later in the list takes precedence.
        if (!any_enemy && c.CompareTag("Enemy")) any_enemy = hit;
        break;
    }
  }
  // Empty for the helmet, shield and player probes, which return their match directly.
  return any_enemy;
}

void ShurikenController::ImpactWithArrow(Collider2D& other) {
  if (isStack || !rgb) return;
  const Vec2 v = rgb->velocity();
  const engine::Transform* parent = other.transform().parent();
  engine::Rigidbody2D* other_body = other.attachedRigidbody();
  if (!parent && !is_ricocheted) {
    // Both speeds come from v, saved before this line changes it: a star at (10, 0) goes back at
    // (-2, 0) and pushes the other on at (2, 0).
    rgb->SetVelocity(v * kRicochet);
    if (other_body) other_body->SetVelocity(v * -kRicochet);
  } else if (parent) {
    // A projectile with a parent is moved through the parent's body. That body is reversed to a
    // fifth of its own speed, while a heavy star flies on unchanged.
    other_body = parent->gameObject().GetComponent<engine::Rigidbody2D>();
    if (!is_heavy_shuriken) rgb->SetVelocity(v * kRicochet);
    if (other_body) other_body->SetVelocity(other_body->velocity() * kRicochet);
  }
  hit_object_rgb = other_body;
  // From now on a meeting with a parentless projectile changes no speeds, but still gives the
  // sound and sparks.
  is_ricocheted = true;
  if (SoundEffects* sounds = SoundEffects::instance.get()) sounds->PlayMetalImpactSounds();
  if (Effects* effects = Effects::instance.get()) effects->SpawnSparks(transform().position().xy());
}

// The streak is judged here because until it is destroyed the star could still stick in something.
void ShurikenController::OnDestroy() {
  // A star that never stuck ends the headshot streak; it is not counted as a missed arrow.
  if (counts_in_statistics && gameObject().CompareTag("Arrow") && !stuck_somewhere()) {
    Player_statistics::headshots_in_row = 0;
  }
}

}  // namespace game
