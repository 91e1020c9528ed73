/*
 * Turns a contact into a strike in two stages: the trigger callback sorts the touched collider by
 * tag and starts a probe, and the tag of the collider the probe returns picks the helmet, shield
 * or flesh reaction. Ground needs no probe. Sticking, bouncing and exploding all set isStack,
 * after which trigger contacts are dropped. The push for a struck body is computed from the
 * velocity before the projectile is stopped, then applied by a routine at the end of the frame.
 */
#include "game/battle/ProjectileImpacts.hpp"

#include <cmath>

#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/layers.hpp"
#include "game/battle/DamageTypes.hpp"
#include "game/battle/E_criticalPoint.hpp"
#include "game/battle/Effects.hpp"
#include "game/battle/ProjectileTarget.hpp"
#include "game/battle/SoundEffects.hpp"
#include "game/enemies/Shield.hpp"
#include "game/gear/HelmetController.hpp"

namespace game {
namespace {
using engine::Collider2D;
using engine::RaycastHit2D;
using engine::Vec2;

// Force per unit of velocity: a light projectile at velocity (10, 0) pushes what it strikes with
// (300, 0).
constexpr float kImpactTransfer = 30.0f;
constexpr float kMetalShieldTorque = 500.0f;
constexpr float kBouncedLifetime = 4.0f;
// Multiply the push of a deep wound: at velocity 10 the part named "body" gets 900 and other parts
// 450.
constexpr float kHeavyBodyFactor = 3.0f, kHeavyLimbFactor = 1.5f;
constexpr float kHeavyHelmetFactor = 2.0f;
constexpr float kHeavyBreaksShieldFactor = 2.0f;
constexpr float kDeepWoundStep = 0.02f;

// The first collider of the projectile, on it or on one of its children.
Collider2D* FirstCollider(engine::GameObject& object) { return object.GetComponentInChildren<Collider2D>(true); }
}  // namespace

// Found at creation, not at the first frame: a spear probes for what it was thrown into at once.
void ProjectileImpacts::Awake() { rgb = gameObject().GetComponent<engine::Rigidbody2D>(); }

// Zero without a body, so the pushes derived from it are zero too.
Vec2 ProjectileImpacts::Velocity() const { return rgb ? rgb->velocity() : Vec2{}; }

bool ProjectileImpacts::IsShieldTag(const Collider2D& c) {
  return c.CompareTag("shield") || c.CompareTag("shield_indestructible");
}

uint32_t ProjectileImpacts::ProbeMask(Probe probe) {
  return probe == Probe::kImmediate ? engine::Layers::kAll & ~engine::Layers::Bit(engine::Layers::NameToLayer("arrow"))
                                    : engine::Layers::kAll;
}

// A projectile tagged "Arrow" can start a strike on an enemy but not on the player; "e_arrow" can
// do both. The empty branch matters: once MeetProjectile reports the contact handled, the tests
// below it are skipped.
void ProjectileImpacts::OnTriggerEnter2D(Collider2D& other) {
  if (isStack) return;
  const bool players = gameObject().CompareTag("Arrow");
  const bool enemys = gameObject().CompareTag("e_arrow");
  if (other.CompareTag("Ground")) {
    StickInGround(other);
  } else if (other.CompareTag("helmet")) {
    CollideWithHelmet(other);
  } else if (MeetProjectile(other)) {
  } else if (other.CompareTag("shield")) {
    CollideWithShield(other);
  } else if (other.CompareTag("Enemy") && (players || enemys)) {
    CollideWithEnemy(other);
  } else if (other.CompareTag("Player") && enemys) {
    CollideWithPlayer(other);
  }
}

// The contact chooses the probe, but the collider found decides the outcome: touching an enemy
// while the probe returns a helmet counts as a helmet strike. With no hit the projectile flies on
// unchanged.
void ProjectileImpacts::Resolve(Probe probe) {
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

void ProjectileImpacts::CollideWithHelmet(Collider2D&) { Resolve(Probe::kHelmet); }
void ProjectileImpacts::CollideWithShield(Collider2D&) { Resolve(Probe::kShield); }
void ProjectileImpacts::CollideWithEnemy(Collider2D&) { Resolve(Probe::kEnemy); }
void ProjectileImpacts::CollideWithPlayer(Collider2D&) { Resolve(Probe::kPlayer); }
// Bypasses the isStack test of the trigger callback, one reason the impact methods test it
// themselves.
void ProjectileImpacts::CollideWithEnemyImmediately() { Resolve(Probe::kImmediate); }

// SetStack can clear isStack later, but ever_stuck_ stays set. Settled runs last, so an override
// already sees the projectile stuck and its collider off.
void ProjectileImpacts::Settle(bool in_ground) {
  isStack = true;
  ever_stuck_ = true;
  if (Collider2D* own = FirstCollider(gameObject())) own->SetEnabled(false);
  Settled(in_ground);
}

void ProjectileImpacts::Stack() { Settle(false); }

// Held by what it struck, so a projectile in an enemy's platform goes when the platform goes
// instead of hanging in the air.
void ProjectileImpacts::StickInGround(Collider2D& ground) {
  Settle(true);
  StopBeingSimulated();
  // In the ground for good: even a body left out of the simulation is walked every step.
  if (rgb) rgb->SetEnabled(false);
  ShowAtRest(Rest::kGround);
  transform().SetParent(&ground.gameObject().transform(), true);
}

void ProjectileImpacts::StopBeingSimulated() {
  if (rgb) rgb->SetSimulated(false);
}

// Does nothing unless the projectile is explosive and not yet stuck, so callers may call it first
// and then ask isDestroying whether it went off. Setting isStack keeps further contacts from
// detonating it again while its destruction is pending.
void ProjectileImpacts::SpawnExplotion(Vec2 pos) {
  if (damage_type != damage_types::kExplosive || isStack) return;
  if (explosion) world().Instantiate(explosion, {pos, 0}, transform().rotation());
  isStack = true;
  ever_stuck_ = true;
  world().Destroy(&gameObject());
}

void ProjectileImpacts::DeleteSmoke() {
  if (delete_smoke_after_stack && smoke) smoke->SetActive(false);
  if (damage_type == damage_types::kFire && particle_on_arrow) particle_on_arrow->Play();
}

void ProjectileImpacts::ImpactWithHelmet(const RaycastHit2D& hit) {
  // Piercing shots ignore helmets and keep flying.
  if (damage_type == damage_types::kPiercing || isStack) return;
  auto* helmet = hit.collider->gameObject().GetComponentInParent<HelmetController>();
  const bool players_helmet = helmet && helmet->is_on_player;
  if (players_helmet && gameObject().CompareTag("Arrow")) return;
  const Traits t = traits();
  // Read before the bounce zeroes it below; both the helmet's hit and the push need the speed of
  // arrival.
  const Vec2 v = Velocity();
  SpawnExplotion(hit.point);
  const bool exploded = gameObject().isDestroying();
  if (!exploded) Stack();
  if (helmet) helmet->TakeHit(hit.point, v.x);
  if (exploded) return;  // the blast took the projectile; the helmet still felt the strike
  if (Effects* effects = Effects::instance.get(); effects && t.sparks_on_helmet) effects->SpawnSparks(hit.point);
  // At velocity 10 the helmet gets 300 from a light projectile and 600 from a heavy one.
  const Vec2 push = v * (kImpactTransfer * (t.heavy ? kHeavyHelmetFactor : 1.0f));
  StartRoutine("TransferImpact",
               TransferImpactToHelmet(engine::Ref<engine::Rigidbody2D>(hit.collider->attachedRigidbody()), push));
  // The body stays simulated here, unlike in flesh or wood, so the projectile drops its flight
  // speed and spins away until the delayed destruction.
  if (rgb) {
    rgb->SetVelocity({0, 0});
    rgb->AddTorque(players_helmet ? engine::Random::Range(t.own_helmet_torque_min, t.own_helmet_torque_max)
                                  : t.helmet_torque);
  }
  world().Destroy(&gameObject(), kBouncedLifetime);
}

void ProjectileImpacts::ImpactWithShield(const RaycastHit2D& hit) {
  if (damage_type == damage_types::kPiercing) return;
  SpawnExplotion(hit.point);
  if (gameObject().isDestroying()) return;
  const Traits t = traits();
  Effects* effects = Effects::instance.get();
  auto* shield = hit.collider->gameObject().GetComponentInParent<Shield>();
  // With damage 1, a heavy projectile breaks a shield with 2 hp left and goes on, still not stuck;
  // at 3 hp it falls through to the ordinary strike below.
  if (t.heavy && shield && shield->hp <= kHeavyBreaksShieldFactor * damage) {
    shield->TakeHit(damage_type, kHeavyBreaksShieldFactor * damage);
    if (effects) effects->SpawnBigWoodChips(hit.point);
    return;  // it breaks through and flies on
  }
  if (isStack) return;
  Stack();
  // An indestructible shield takes no damage and does not become the parent: the projectile spins
  // off in a random direction.
  if (hit.collider->CompareTag("shield_indestructible")) {
    if (rgb) {
      rgb->SetVelocity({0, 0});
      rgb->AddTorque(engine::Random::Range(-kMetalShieldTorque, kMetalShieldTorque));
    }
    if (SoundEffects* sounds = SoundEffects::instance.get()) sounds->PlayMetalImpactSounds();
    ShowAtRest(Rest::kMetalShield);
    if (effects) effects->SpawnSparks(hit.point);
    return;
  }
  if (effects) {
    if (t.heavy) {
      effects->SpawnBigWoodChips(hit.point);
    } else {
      effects->SpawnSmallWoodChips(hit.point);
    }
  }
  if (shield) shield->TakeHit(damage_type, t.heavy ? t.heavy_wood_damage_factor * damage : damage);
  StopBeingSimulated();
  ShowAtRest(Rest::kWoodenShield);
  // Makes the projectile follow the shield's movements from here on.
  transform().SetParent(&hit.collider->gameObject().transform(), true);
  DeleteSmoke();
}

void ProjectileImpacts::ImpactWithFlesh(const RaycastHit2D& hit, bool isPlayer) {
  if (isStack) return;
  if (damage_type == damage_types::kExplosive) {
    SpawnExplotion(hit.point);
    return;
  }
  engine::GameObject& zone = hit.collider->gameObject();
  // A piercing shot skips this block: it neither sticks nor pushes, yet still deals its damage
  // below and can strike again.
  if (damage_type != damage_types::kPiercing) {
    // Must be taken before the body leaves the simulation.
    const Vec2 push = Velocity() * kImpactTransfer;
    Stack();
    StopBeingSimulated();
    ShowAtRest(Rest::kFlesh);
    transform().SetParent(&zone.transform(), true);
    StartRoutine("TransferImpact",
                 TransferImpact(engine::Ref<engine::Rigidbody2D>(hit.collider->attachedRigidbody()), push, zone.name,
                                isPlayer, engine::Ref<engine::GameObject>(&zone)));
    DeleteSmoke();
  }
  const float rotation = rgb ? rgb->rotation() : transform().rotation();
  // A zone without a ProjectileTarget still holds the projectile but loses no health.
  if (auto* target = zone.GetComponent<ProjectileTarget>()) target->TakeHit(BladeNode(), rotation, damage_type, damage);
}

// Resumes after the strike's TakeHit has run, when the part or the node may be gone, hence the
// tests on both references. The name is passed by value, so it stays valid across the wait.
engine::Routine ProjectileImpacts::TransferImpact(engine::Ref<engine::Rigidbody2D> part, Vec2 push,
                                                  std::string part_name, bool isPlayer,
                                                  engine::Ref<engine::GameObject> hit_node) {
  co_await engine::EndOfFrame{};
  const Traits t = traits();
  const E_criticalPoint* zone = !isPlayer && hit_node ? hit_node->GetComponent<E_criticalPoint>() : nullptr;
  // Light projectiles, and heavy ones in a frozen enemy, give the plain push and no deep wound.
  // For the player zone is null, so the frozen test does not apply.
  if (!t.heavy || (zone && zone->IsEnemyFrozen())) {
    if (part) part->AddForce(push);
    co_return;
  }
  // A heavy projectile wounds deep.
  if (part) part->AddForce(push * (part_name == "body" ? kHeavyBodyFactor : kHeavyLimbFactor));
  if (isPlayer || t.heavy_moves_on_in_enemies) transform().Translate({Velocity() * kDeepWoundStep, 0});
  // Replaces the kFlesh look set at the moment of the strike.
  ShowAtRest(Rest::kDeepWound);
  if (blood) blood->SetActive(true);
  if (Effects* effects = Effects::instance.get(); effects && hit_node) {
    // The blood takes the z of the projectile's rotation quaternion, sin(angle / 2), as its angle.
    effects->SpawnBloodFromSpear(*hit_node, BladeNode(), std::sin(transform().rotation() * engine::kDeg2Rad / 2));
  }
}

// The push was fixed at the strike, so zeroing the projectile's velocity meanwhile does not weaken
// it.
engine::Routine ProjectileImpacts::TransferImpactToHelmet(engine::Ref<engine::Rigidbody2D> helmet, Vec2 push) {
  co_await engine::EndOfFrame{};
  if (helmet) helmet->AddForce(push);
}

}  // namespace game
