/*
 * Decides what a flying star struck and whether it stops, bounces or goes on. A trigger contact
 * starts the work: apart from ground and other projectiles, FindHit looks again with a circle, and
 * Resolve picks the Impact method by what that circle found, not by what was touched. isStack is
 * the shared state that ends the flight; Stack() sets it and also turns the star's collider off.
 * Pushes on a struck body are worked out at impact but applied by routines at the end of the
 * frame, after the hit has been dealt.
 */
#include "game/weapons/ShurikenController.hpp"

#include <cmath>

#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/physics2d.hpp"
#include "game/battle/E_criticalPoint.hpp"
#include "game/battle/ProjectileTarget.hpp"
#include "game/battle/Effects.hpp"
#include "game/battle/SoundEffects.hpp"
#include "game/enemies/Shield.hpp"
#include "game/gear/HelmetController.hpp"
#include "game/gear/Player_statistics.hpp"

namespace game {
namespace {
using engine::Collider2D;
using engine::RaycastHit2D;
using engine::Vec2;

constexpr float kProbeRadius = 0.6875f;
// Only these damage_type values change the star's own behaviour; any other number is just handed
// on to TakeHit.
constexpr int kFire = 1;
constexpr int kExplosive = 4;
constexpr int kPiercing = 6;
// Force per unit of speed: a star at speed 10 pushes the struck body with 300 before the factors
// below.
constexpr float kImpactTransfer = 30.0f;
constexpr float kRicochet = -0.2f;  // back at a fifth of the speed
constexpr int kBuriedOrder = -10;
constexpr int kInShieldOrder = 8;
constexpr float kHelmetTorque = 500.0f, kHeavyHelmetTorque = 100.0f;
// Off the player's own helmet a heavy star mostly turns one way.
constexpr float kPlayerHelmetTorqueMin = -500.0f, kPlayerHelmetTorqueMax = 500.0f;
constexpr float kHeavyPlayerHelmetTorqueMin = -200.0f, kHeavyPlayerHelmetTorqueMax = 100.0f;
constexpr float kMetalShieldTorque = 500.0f;
constexpr float kBouncedLifetime = 4.0f;
constexpr float kBodyFactor = 3.0f, kLimbFactor = 1.5f;
constexpr float kHeavyHelmetFactor = 2.0f;
constexpr float kStep = 0.02f;

bool IsShieldTag(const Collider2D& c) { return c.CompareTag("shield") || c.CompareTag("shield_indestructible"); }
bool IsEnemyHead(const Collider2D& c) { return c.CompareTag("Enemy") && c.gameObject().name == "head"; }
}  // namespace

void ShurikenController::Awake() { rgb = gameObject().GetComponent<engine::Rigidbody2D>(); }

Vec2 ShurikenController::Velocity() const { return rgb ? rgb->velocity() : Vec2{}; }

void ShurikenController::SetOrder(int order) {
  if (spr_rnd) spr_rnd->sortingOrder = order;
}

void ShurikenController::OnTriggerEnter2D(Collider2D& other) {
  if (isStack) return;
  // The star's own tag tells whose throw it is: both sides' stars hit enemies, but only an e_arrow
  // hits the player.
  const bool players = gameObject().CompareTag("Arrow");
  const bool enemys = gameObject().CompareTag("e_arrow");
  if (other.CompareTag("Ground")) {
    Stack();
    if (rgb) rgb->SetSimulated(false);
    SetOrder(kBuriedOrder);
    transform().SetParent(&other.gameObject().transform(), true);  // goes with a platform
  } else if (other.CompareTag("helmet")) {
    CollideWithHelmet(other);
  } else if (other.CompareTag("Arrow") || other.CompareTag("e_arrow")) {
    ImpactWithArrow(other);
  } else if (other.CompareTag("shield")) {
    CollideWithShield(other);
  } else if (other.CompareTag("Enemy") && (players || enemys)) {
    CollideWithEnemy(other);
  } else if (other.CompareTag("Player") && enemys) {
    CollideWithPlayer(other);
  }
}

// Returns at once on a hit that settles the probe, in the order the cast lists them; an enemy part
// that is not the head is only remembered, so the loop can still find something better.
std::optional<RaycastHit2D> ShurikenController::FindHit(Probe probe) const {
  const Vec2 at = transform().position().xy();
  const Vec2 v = Velocity();
  // A star at rest, or one without a body, has no velocity to normalise, so its rotation gives the
  // heading.
  const Vec2 heading = v.SqrLength() > 0 ? v.Normalized() : Vec2::FromAngle(transform().rotation());
  const uint32_t mask = probe == Probe::kImmediate
                            ? engine::Layers::kAll & ~engine::Layers::Bit(engine::Layers::NameToLayer("arrow"))
                            : engine::Layers::kAll;
  const bool piercing = damage_type == kPiercing;
  std::optional<RaycastHit2D> any_enemy;
  // With a distance of 0 the cast does not sweep: it lists what the circle overlaps where the star
  // is now.
  for (const RaycastHit2D& hit : engine::Physics2D::CircleCastAll(world(), at, kProbeRadius, heading, 0, mask)) {
    const Collider2D& c = *hit.collider;
    // The star's own colliders lie inside the circle and must not count as a hit.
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
        // A piercing star looks past the helmet and takes the player's body, since
        // ImpactWithHelmet would ignore it and the hit would be lost.
        if (c.CompareTag("Player") || (helmet && !piercing)) return hit;
        break;
      case Probe::kEnemy:
      case Probe::kImmediate:
        // A head wins over any other part of an enemy met by the same circle.
        if (IsEnemyHead(c) || ((helmet || shield) && !piercing)) return hit;
        if (!any_enemy && c.CompareTag("Enemy")) any_enemy = hit;
        break;
    }
  }
  // Still empty for the helmet, shield and player probes, which never fall back to a second
  // choice.
  return any_enemy;
}

// An enemy's body may set off the trigger while a helmet or shield also lies in the circle; the
// star then strikes that instead. With nothing found it flies on.
void ShurikenController::Resolve(Probe probe) {
  const auto hit = FindHit(probe);
  if (!hit) return;
  const Collider2D& c = *hit->collider;
  if (c.CompareTag("helmet")) {
    ImpactWithHelmet(*hit);
  } else if (IsShieldTag(c)) {
    ImpactWithShield(*hit);
  } else {
    ImpactWithFlesh(*hit, c.CompareTag("Player"));
  }
}

void ShurikenController::CollideWithHelmet(Collider2D&) { Resolve(Probe::kHelmet); }
void ShurikenController::CollideWithShield(Collider2D&) { Resolve(Probe::kShield); }
void ShurikenController::CollideWithEnemy(Collider2D&) { Resolve(Probe::kEnemy); }
void ShurikenController::CollideWithPlayer(Collider2D&) { Resolve(Probe::kPlayer); }
void ShurikenController::CollideWithEnemyImmediately() { Resolve(Probe::kImmediate); }

// Three cases: a free projectile is knocked forward as this star bounces, one with a parent passes
// the knock to that parent's body, and a free one met after an earlier ricochet gives sparks and
// sound but no change of speed.
void ShurikenController::ImpactWithArrow(Collider2D& other) {
  if (isStack || !rgb) return;
  const Vec2 v = rgb->velocity();
  const engine::Transform* parent = other.transform().parent();
  engine::Rigidbody2D* other_body = other.attachedRigidbody();
  if (!parent && !is_ricocheted) {
    // At velocity (30, 0) this star leaves at (-6, 0) and the other at (6, 0), whatever speed the
    // other had.
    rgb->SetVelocity(v * kRicochet);
    if (other_body) other_body->SetVelocity(v * -kRicochet);
  } else if (parent) {
    other_body = parent->gameObject().GetComponent<engine::Rigidbody2D>();
    // A heavy star keeps its speed against a projectile lodged in something.
    if (!is_heavy_shuriken) rgb->SetVelocity(v * kRicochet);
    if (other_body) other_body->SetVelocity(other_body->velocity() * kRicochet);
  }
  hit_object_rgb = other_body;
  is_ricocheted = true;
  if (SoundEffects* sounds = SoundEffects::instance.get()) sounds->PlayMetalImpactSounds();
  if (Effects* effects = Effects::instance.get()) effects->SpawnSparks(transform().position().xy());
}

void ShurikenController::Stack() {
  isStack = true;
  if (Collider2D* own = gameObject().GetComponentInChildren<Collider2D>(true)) own->SetEnabled(false);
}

void ShurikenController::SpawnExplotion(Vec2 pos) {
  if (damage_type != kExplosive || isStack) return;
  if (explosion) world().Instantiate(explosion, {pos, 0}, transform().rotation());
  // Set before Destroy, so that OnDestroy does not take a star that blew up for a miss.
  isStack = true;
  world().Destroy(&gameObject());
}

void ShurikenController::DeleteSmoke() {
  if (delete_smoke_after_stack && smoke) smoke->SetActive(false);
  if (damage_type == kFire && particle_on_arrow) particle_on_arrow->Play();
}

void ShurikenController::ImpactWithHelmet(const RaycastHit2D& hit) {
  if (damage_type == kPiercing || isStack) return;
  auto* helmet = hit.collider->gameObject().GetComponentInParent<HelmetController>();
  const bool players_helmet = helmet && helmet->is_on_player;
  // Returning before Stack() leaves the collider on, so the player's throw passes out through the
  // player's own helmet.
  if (players_helmet && gameObject().CompareTag("Arrow")) return;
  SpawnExplotion(hit.point);
  // SpawnExplotion returns nothing, so this is how the caller learns that the star blew up and
  // must not also stick.
  if (gameObject().isDestroying()) return;
  Stack();
  // Read before the velocity is zeroed below; both the helmet's hit and the push depend on it.
  const Vec2 v = Velocity();
  if (helmet) helmet->TakeHit(hit.point, v.x);
  if (Effects* effects = Effects::instance.get()) effects->SpawnSparks(hit.point);
  // At speed 20 the push is 600, or 1200 for a heavy star.
  const Vec2 push = v * (kImpactTransfer * (is_heavy_shuriken ? kHeavyHelmetFactor : 1.0f));
  StartRoutine("TransferImpact", TransferImpactToHelmet(engine::Ref<engine::Rigidbody2D>(hit.collider->attachedRigidbody()), push));
  if (rgb) {
    rgb->SetVelocity({0, 0});
    float torque = is_heavy_shuriken ? kHeavyHelmetTorque : kHelmetTorque;
    if (players_helmet) {
      torque = is_heavy_shuriken ? engine::Random::Range(kHeavyPlayerHelmetTorqueMin, kHeavyPlayerHelmetTorqueMax)
                                 : engine::Random::Range(kPlayerHelmetTorqueMin, kPlayerHelmetTorqueMax);
    }
    rgb->AddTorque(torque);
  }
  world().Destroy(&gameObject(), kBouncedLifetime);
}

void ShurikenController::ImpactWithShield(const RaycastHit2D& hit) {
  if (damage_type == kPiercing) return;
  SpawnExplotion(hit.point);
  if (gameObject().isDestroying()) return;
  Effects* effects = Effects::instance.get();
  auto* shield = hit.collider->gameObject().GetComponentInParent<Shield>();
  // With damage 1, a shield at hp 2 breaks, while one at hp 3 stops the heavy star and takes a
  // plain hit of 1. This has to come before Stack(), which would end the flight.
  if (is_heavy_shuriken && shield && shield->hp <= 2 * damage) {
    shield->TakeHit(damage_type, 2 * damage);
    if (effects) effects->SpawnBigWoodChips(hit.point);
    return;  // breaks through and flies on
  }
  if (isStack) return;
  Stack();
  // Metal takes no damage and does not hold the star: it stays unparented and simulated, stopped
  // dead and given a random spin.
  if (hit.collider->CompareTag("shield_indestructible")) {
    if (rgb) {
      rgb->SetVelocity({0, 0});
      rgb->AddTorque(engine::Random::Range(-kMetalShieldTorque, kMetalShieldTorque));
    }
    if (SoundEffects* sounds = SoundEffects::instance.get()) sounds->PlayMetalImpactSounds();
    SetOrder(kInShieldOrder);
    if (effects) effects->SpawnSparks(hit.point);
    return;
  }
  if (effects) {
    if (is_heavy_shuriken) {
      effects->SpawnBigWoodChips(hit.point);
    } else {
      effects->SpawnSmallWoodChips(hit.point);
    }
  }
  if (shield) shield->TakeHit(damage_type, damage);
  if (rgb) rgb->SetSimulated(false);
  SetOrder(kInShieldOrder);
  transform().SetParent(&hit.collider->gameObject().transform(), true);
  DeleteSmoke();
}

void ShurikenController::ImpactWithFlesh(const RaycastHit2D& hit, bool isPlayer) {
  if (isStack) return;
  // The blast replaces the direct hit, so TakeHit is not called for the struck part.
  if (damage_type == kExplosive) {
    SpawnExplotion(hit.point);
    return;
  }
  engine::GameObject& zone = hit.collider->gameObject();
  // A piercing star skips all of this: it is not stuck, parented or slowed and gives no push, but
  // still deals its damage below and can go on to hit others.
  if (damage_type != kPiercing) {
    const Vec2 push = Velocity() * kImpactTransfer;
    Stack();
    if (rgb) rgb->SetSimulated(false);
    SetOrder(kBuriedOrder);
    transform().SetParent(&zone.transform(), true);
    StartRoutine("TransferImpact",
                 TransferImpact(engine::Ref<engine::Rigidbody2D>(hit.collider->attachedRigidbody()), push, zone.name,
                                isPlayer, engine::Ref<engine::GameObject>(&zone)));
    DeleteSmoke();
  }
  // The star itself is what the victim's blood and hit counting look at.
  const float rotation = rgb ? rgb->rotation() : transform().rotation();
  if (auto* target = zone.GetComponent<ProjectileTarget>()) target->TakeHit(gameObject(), rotation, damage_type, damage);
}

// Runs on after the impact call has returned, so the name is held by value and the objects as Refs
// that are tested again after the wait.
engine::Routine ShurikenController::TransferImpact(engine::Ref<engine::Rigidbody2D> part, Vec2 push,
                                                   std::string part_name, bool isPlayer,
                                                   engine::Ref<engine::GameObject> hit_node) {
  co_await engine::EndOfFrame{};
  // Stays null for the player, so the frozen test applies to enemies alone. A frozen enemy hit by
  // a heavy star gets the plain push and no spear blood.
  const E_criticalPoint* zone = !isPlayer && hit_node ? hit_node->GetComponent<E_criticalPoint>() : nullptr;
  if (!is_heavy_shuriken || (zone && zone->IsEnemyFrozen())) {
    if (part) part->AddForce(push);
    co_return;
  }
  // A heavy star wounds as a spear does.
  if (part) part->AddForce(push * (part_name == "body" ? kBodyFactor : kLimbFactor));
  // Shifts the star by the distance its velocity covers in one step of 0.02 s: a speed of 20 gives
  // 0.4 units.
  if (isPlayer) transform().Translate({Velocity() * kStep, 0});
  SetOrder(kBuriedOrder);
  if (Effects* effects = Effects::instance.get(); effects && hit_node) {
    // The sine of half the angle is the z part of a quaternion turned about z: 90 degrees gives
    // about 0.707.
    effects->SpawnBloodFromSpear(*hit_node, gameObject(), std::sin(transform().rotation() * engine::kDeg2Rad / 2));
  }
}

engine::Routine ShurikenController::TransferImpactToHelmet(engine::Ref<engine::Rigidbody2D> helmet, Vec2 push) {
  co_await engine::EndOfFrame{};
  if (helmet) helmet->AddForce(push);
}

// Ending on the ground, in a shield or against a helmet sets isStack too, so those stars leave the
// streak alone here.
void ShurikenController::OnDestroy() {
  // A star that never stuck ends the headshot streak; it is not counted as a missed arrow.
  if (counts_in_statistics && gameObject().CompareTag("Arrow") && !isStack) Player_statistics::headshots_in_row = 0;
}

}  // namespace game
