/*
 * Carries a projectile from flight to its end. A trigger contact picks a probe by tag; Resolve
 * then casts a line from the projectile to its tip and hands what it finds to the helmet, shield
 * or flesh impact, while ground contact is settled on the spot. isStack keeps a finished
 * projectile from acting again, and ever_stuck_ keeps that fact for the miss count in OnDestroy,
 * since SetStack can change the first but not the second. Pushes on the struck parts follow in
 * routines at the end of the frame.
 */
#include "game/battle/ArrowControllerD.hpp"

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

constexpr int kFire = 1;
constexpr int kExplosive = 4;
constexpr int kPiercing = 6;
// Turns velocity into the force on the struck part: a speed of 20 gives 600.
constexpr float kImpactTransfer = 30.0f;
constexpr int kBuriedOrder = -10;
constexpr int kInShieldOrder = 8;
constexpr float kHelmetTorque = 500.0f, kSpearHelmetTorque = 100.0f;
constexpr float kMetalShieldTorque = 500.0f;
constexpr float kBouncedLifetime = 4.0f;
constexpr float kSpearBodyFactor = 3.0f, kSpearLimbFactor = 1.5f;
constexpr float kSpearHelmetFactor = 2.0f;
constexpr float kStep = 0.02f;

bool IsShieldTag(const Collider2D& c) {
  return c.CompareTag("shield") || c.CompareTag("shield_indestructible");
}

// The first collider of `other`'s projectile that is on it or on one of its children.
Collider2D* FirstCollider(engine::GameObject& object) {
  return object.GetComponentInChildren<Collider2D>(true);
}
}  // namespace

// Found at creation, not at the first frame: a spear probes for what it was thrown into at once.
void ArrowControllerD::Awake() {
  rgb = gameObject().GetComponent<engine::Rigidbody2D>();
  tr = &gameObject();
}

Vec2 ArrowControllerD::Velocity() const { return rgb ? rgb->velocity() : Vec2{}; }

void ArrowControllerD::FixedUpdate() {
  if (isStack || !isFollowTrajectory || !rgb) return;
  const Vec2 v = rgb->velocity();
  // A body at rest has no direction to turn to, so it keeps its last rotation.
  if (v.x == 0 && v.y == 0) return;
  rgb->SetRotation(engine::math::AngleDeg(v));
}

// The projectile's own tag matters for bodies: both kinds of arrow react to an enemy, but only an
// e_arrow reacts to the player.
void ArrowControllerD::OnTriggerEnter2D(Collider2D& other) {
  if (isStack) return;
  if (other.CompareTag("Ground")) {
    isStack = true;
    ever_stuck_ = true;
    isFollowTrajectory = false;
    // With its collider off, the buried arrow causes no further contacts.
    if (Collider2D* own = FirstCollider(gameObject())) own->SetEnabled(false);
    StopBeingSimulated();
    SetBladeOrder(kBuriedOrder);
    // Held by what it struck, so an arrow in an enemy's platform goes when the platform goes
    // instead of hanging in the air.
    transform().SetParent(&other.gameObject().transform(), true);
  } else if (other.CompareTag("helmet")) {
    CollideWithHelmet(other);
  } else if (other.CompareTag("shield")) {
    CollideWithShield(other);
  } else if (other.CompareTag("Enemy") && (gameObject().CompareTag("Arrow") || gameObject().CompareTag("e_arrow"))) {
    CollideWithEnemy(other);
  } else if (other.CompareTag("Player") && gameObject().CompareTag("e_arrow")) {
    CollideWithPlayer(other);
  }
}

std::optional<RaycastHit2D> ArrowControllerD::FindHit(Probe probe) const {
  const Vec2 from = transform().position().xy();
  // Without a point the segment shrinks to the projectile's own position.
  const Vec2 to = point ? point->transform().position().xy() : from;
  // The immediate probe leaves out the arrow layer.
  const uint32_t mask = probe == Probe::kImmediate
                            ? engine::Layers::kAll & ~engine::Layers::Bit(engine::Layers::NameToLayer("arrow"))
                            : engine::Layers::kAll;
  const bool piercing = damage_type == kPiercing;
  for (const RaycastHit2D& hit : engine::Physics2D::LinecastAll(world(), from, to, mask)) {
    const Collider2D& c = *hit.collider;
    // The segment runs through the projectile itself, so its own colliders and those of its
    // children are passed over.
    if (&c.gameObject() == &gameObject() || c.gameObject().transform().IsChildOf(transform())) continue;
    const bool helmet = c.CompareTag("helmet");
    const bool shield = IsShieldTag(c);
    bool take = false;
    switch (probe) {
      case Probe::kHelmet: take = helmet; break;
      case Probe::kShield: take = shield; break;
      // A helmet or shield met before the body takes the hit in its place, unless the projectile
      // pierces. The player probe below does the same for helmets but passes over shields.
      case Probe::kEnemy: take = c.CompareTag("Enemy") || (!piercing && (helmet || shield)); break;
      case Probe::kPlayer: take = c.CompareTag("Player") || (!piercing && helmet); break;
      case Probe::kImmediate: take = helmet || shield || c.CompareTag("Enemy"); break;
    }
    if (take) return hit;
  }
  return std::nullopt;
}

// The linecast decides what was hit, not the collider that raised the contact, so touching an
// enemy may end as a shield impact. If the segment meets nothing suitable, the projectile flies on
// unchanged.
void ArrowControllerD::Resolve(Probe probe) {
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

void ArrowControllerD::CollideWithHelmet(Collider2D&) { Resolve(Probe::kHelmet); }
void ArrowControllerD::CollideWithShield(Collider2D&) { Resolve(Probe::kShield); }
void ArrowControllerD::CollideWithEnemy(Collider2D&) { Resolve(Probe::kEnemy); }
void ArrowControllerD::CollideWithPlayer(Collider2D&) { Resolve(Probe::kPlayer); }
void ArrowControllerD::CollideWithEnemyImmediately() { Resolve(Probe::kImmediate); }

// Ends the flight but leaves the body simulated, so a projectile that bounces can still fall.
// Impacts that embed it call StopBeingSimulated as well.
void ArrowControllerD::Stack() {
  isStack = true;
  ever_stuck_ = true;
  isFollowTrajectory = false;
  if (Collider2D* own = FirstCollider(gameObject())) own->SetEnabled(false);
  if (trail_is_active && trail) {
    trail->SetEnabled(false);
    trail_is_active = false;
  }
}

void ArrowControllerD::StopBeingSimulated() {
  if (rgb) rgb->SetSimulated(false);
}

void ArrowControllerD::SetBladeOrder(int order) {
  if (blade_spr_rnd) blade_spr_rnd->sortingOrder = order;
}

void ArrowControllerD::SetOwnSpriteOrder(int order) {
  if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) sprite->sortingOrder = order;
}

// Does nothing for other damage types or once stuck. Callers learn whether it went off by asking
// if the object is being destroyed.
void ArrowControllerD::SpawnExplotion(Vec2 pos) {
  if (damage_type != kExplosive || isStack) return;
  if (explosion) world().Instantiate(explosion, {pos, 0}, transform().rotation());
  // Set before the destruction so that later contacts are ignored and OnDestroy doesn't report a
  // miss.
  isStack = true;
  ever_stuck_ = true;
  world().Destroy(&gameObject());
}

void ArrowControllerD::DeleteSmoke() {
  if (delete_smoke_after_stack && smoke) smoke->SetActive(false);
  if (damage_type == kFire && particle_on_arrow) particle_on_arrow->Play();
}

void ArrowControllerD::ImpactWithHelmet(const RaycastHit2D& hit) {
  if (damage_type == kPiercing || isStack) return;
  auto* helmet = hit.collider->gameObject().GetComponentInParent<HelmetController>();
  const bool players_helmet = helmet && helmet->is_on_player;
  // The player's own arrow passes through the player's helmet, so this check comes before anything
  // changes.
  if (players_helmet && gameObject().CompareTag("Arrow")) return;
  const Vec2 v = Velocity();
  // Has to come before Stack, which sets isStack and would keep the blast from happening.
  SpawnExplotion(hit.point);
  const bool exploded = gameObject().isDestroying();
  if (!exploded) Stack();
  if (helmet) helmet->TakeHit(hit.point, v.x);
  if (exploded) return;  // the blast took the arrow; the helmet still felt the strike
  engine::Ref<engine::Rigidbody2D> helmet_body(hit.collider->attachedRigidbody());
  // The push is worked out here and copied into the routine, so stopping the arrow below doesn't
  // weaken it.
  StartRoutine("TransferArrowImpact", TransferArrowImpactToHelmet(helmet_body, v * kImpactTransfer));
  if (rgb) {
    rgb->SetVelocity({0, 0});
    const float limit = isSpear ? kSpearHelmetTorque : kHelmetTorque;
    // The player's helmet sends the arrow spinning either way at random; other helmets give it the
    // full positive torque.
    rgb->AddTorque(players_helmet ? engine::Random::Range(-limit, limit) : limit);
  }
  world().Destroy(&gameObject(), kBouncedLifetime);
}

void ArrowControllerD::ImpactWithShield(const RaycastHit2D& hit) {
  if (damage_type == kPiercing) return;
  SpawnExplotion(hit.point);
  if (gameObject().isDestroying()) return;
  Effects* effects = Effects::instance.get();
  auto* shield = hit.collider->gameObject().GetComponentInParent<Shield>();
  // A spear strikes shields with double damage. With damage 1 it breaks one with 2 hp left and
  // isn't marked as stuck; at 3 hp it sticks and the shield takes 2.
  if (isSpear && shield && shield->hp <= 2 * damage) {
    shield->TakeHit(damage_type, 2 * damage);
    if (effects) effects->SpawnBigWoodChips(hit.point);
    return;  // the spear breaks through and flies on
  }
  if (isStack) return;
  Stack();
  // The arrow isn't attached to such a shield: its speed is taken away and it drops with a random
  // spin, still simulated. The shield takes no damage.
  if (hit.collider->CompareTag("shield_indestructible")) {
    if (rgb) {
      rgb->SetVelocity({0, 0});
      rgb->AddTorque(engine::Random::Range(-kMetalShieldTorque, kMetalShieldTorque));
    }
    if (SoundEffects* sounds = SoundEffects::instance.get()) sounds->PlayMetalImpactSounds();
    SetBladeOrder(kInShieldOrder);
    if (effects) effects->SpawnSparks(hit.point);
    return;
  }
  if (effects) {
    if (isSpear) {
      effects->SpawnBigWoodChips(hit.point);
    } else {
      effects->SpawnSmallWoodChips(hit.point);
    }
  }
  if (shield) shield->TakeHit(damage_type, isSpear ? 2 * damage : damage);
  // Out of the simulation and parented to the shield, the projectile moves with it from here on.
  StopBeingSimulated();
  SetOwnSpriteOrder(kInShieldOrder);
  SetBladeOrder(kBuriedOrder);
  transform().SetParent(&hit.collider->gameObject().transform(), true);
  DeleteSmoke();
}

void ArrowControllerD::ImpactWithFlesh(const RaycastHit2D& hit, bool isPlayer) {
  if (isStack) return;
  // The blast replaces the hit: the zone gets no TakeHit from here.
  if (damage_type == kExplosive) {
    SpawnExplotion(hit.point);
    return;
  }
  engine::GameObject& zone = hit.collider->gameObject();
  // A piercing projectile skips all of this and flies on, but its hit is still reported below.
  if (damage_type != kPiercing) {
    const Vec2 push = Velocity() * kImpactTransfer;
    Stack();
    StopBeingSimulated();
    SetBladeOrder(kBuriedOrder);
    transform().SetParent(&zone.transform(), true);
    StartRoutine("TransferArrowImpact",
                 TransferArrowImpact(engine::Ref<engine::Rigidbody2D>(hit.collider->attachedRigidbody()), push,
                                     zone.name, isPlayer, engine::Ref<engine::GameObject>(&zone)));
    DeleteSmoke();
  }
  // The victim gets the blade as the striking object, or the whole projectile if there is none.
  engine::GameObject& blade_node = blade ? *blade : gameObject();
  const float arrow_z = rgb ? rgb->rotation() : transform().rotation();
  if (auto* target = zone.GetComponent<ProjectileTarget>()) target->TakeHit(blade_node, arrow_z, damage_type, damage);
}

// Runs on after the impact has returned, so it holds checked references and its own copy of the
// name: the part or zone may be gone once the wait is over.
engine::Routine ArrowControllerD::TransferArrowImpact(engine::Ref<engine::Rigidbody2D> part, Vec2 push,
                                                      std::string part_name, bool isPlayer,
                                                      engine::Ref<engine::GameObject> hit_node) {
  co_await engine::EndOfFrame{};
  const E_criticalPoint* zone = !isPlayer && hit_node ? hit_node->GetComponent<E_criticalPoint>() : nullptr;
  const bool frozen_enemy = zone && zone->IsEnemyFrozen();
  // Arrows give the plain push, and so does a spear that hits a frozen enemy; the deeper thrust
  // and the blood are left out.
  if (!isSpear || frozen_enemy) {
    if (part) part->AddForce(push);
    co_return;
  }
  // A push of 600 becomes 1800 on the body and 900 on another part.
  if (part) part->AddForce(push * (part_name == "body" ? kSpearBodyFactor : kSpearLimbFactor));
  const Vec2 v = Velocity();
  // Moves the spear on by 0.02 seconds' worth of its velocity, 0.4 units at a speed of 20.
  transform().Translate({v * kStep, 0});
  SetOwnSpriteOrder(kBuriedOrder);
  if (blood) blood->SetActive(true);
  if (Effects* effects = Effects::instance.get(); effects && hit_node && blade) {
    // The blood takes the z of the spear's rotation quaternion, sin(angle / 2), as its angle.
    effects->SpawnBloodFromSpear(*hit_node, *blade, std::sin(transform().rotation() * engine::kDeg2Rad / 2));
  }
}

// Waits like the routine above; a spear doubles the push, so 600 becomes 1200.
engine::Routine ArrowControllerD::TransferArrowImpactToHelmet(engine::Ref<engine::Rigidbody2D> helmet, Vec2 push) {
  co_await engine::EndOfFrame{};
  if (helmet) helmet->AddForce(isSpear ? push * kSpearHelmetFactor : push);
}

// Bounced and exploded arrows had ever_stuck_ set at the impact, so they don't count as misses.
void ArrowControllerD::OnDestroy() {
  if (counts_in_statistics && gameObject().CompareTag("Arrow") && !ever_stuck_) {
    Player_statistics::ArrowHit(false, false, false);
  }
}

}  // namespace game
