/*
 * Turns an arrow or spear along its flight, decides which collider it has struck and arranges its
 * sprites once it rests. It builds on ProjectileImpacts: traits supplies the numbers for an
 * impact, FindHit the contact for a given probe, and ShowAtRest and Settled the look afterwards.
 * Once isStack is set, the fixed update stops ticking.
 */
#include "game/battle/ArrowControllerD.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "game/battle/DamageTypes.hpp"
#include "game/gear/Player_statistics.hpp"

namespace game {
namespace {
using engine::Collider2D;
using engine::RaycastHit2D;
using engine::Vec2;

constexpr int kArrowControllerDBuriedOrder = -10;
constexpr int kArrowControllerDInShieldOrder = 8;
constexpr float kArrowControllerDHelmetTorque = 500.0f, kSpearHelmetTorque = 100.0f;
}  // namespace

void ArrowControllerD::Awake() {
  ProjectileImpacts::Awake();
  tr = &gameObject();
}

void ArrowControllerD::FixedUpdate() {
  // Stuck for good: nothing to turn any more.
  if (isStack) SetTicking(engine::Phase::kFixedUpdate, false);
  if (isStack || !isFollowTrajectory || !rgb) return;
  const Vec2 v = rgb->velocity();
  // A zero velocity has no direction, so the last rotation is kept.
  if (v.x == 0 && v.y == 0) return;
  rgb->SetRotation(engine::math::AngleDeg(v));
}

// The own-helmet torque range is symmetric: -100 to 100 for a spear, -500 to 500 otherwise.
ProjectileImpacts::Traits ArrowControllerD::traits() const {
  const float torque = isSpear ? kSpearHelmetTorque : kArrowControllerDHelmetTorque;
  return {.heavy = isSpear,
          .helmet_torque = torque,
          .own_helmet_torque_min = -torque,
          .own_helmet_torque_max = torque,
          .sparks_on_helmet = false,
          .heavy_wood_damage_factor = 2,
          .heavy_moves_on_in_enemies = true};
}

// Goes through the hits between the object's position and its point, in the order LinecastAll
// gives them, and returns the first that suits the probe. Without a point the segment shrinks to a
// single position.
std::optional<RaycastHit2D> ArrowControllerD::FindHit(Probe probe) const {
  const Vec2 from = transform().position().xy();
  const Vec2 to = point ? point->transform().position().xy() : from;
  const bool piercing = damage_type == damage_types::kPiercing;
  for (const RaycastHit2D& hit : engine::Physics2D::LinecastAll(world(), from, to, ProbeMask(probe))) {
    const Collider2D& c = *hit.collider;
    // The projectile's own colliders and those of its children may lie on the segment and must not
    // count as hits.
    if (&c.gameObject() == &gameObject() || c.gameObject().transform().IsChildOf(transform())) continue;
    const bool helmet = c.CompareTag("helmet");
    const bool shield = IsShieldTag(c);
    bool take = false;
    switch (probe) {
      case Probe::kHelmet: take = helmet; break;
      case Probe::kShield: take = shield; break;
      // A piercing shot ignores helmets and shields here; other shots take whichever accepted
      // collider comes first.
      case Probe::kEnemy: take = c.CompareTag("Enemy") || (!piercing && (helmet || shield)); break;
      case Probe::kPlayer: take = c.CompareTag("Player") || (!piercing && helmet); break;
      case Probe::kImmediate: take = helmet || shield || c.CompareTag("Enemy"); break;
    }
    if (take) return hit;
  }
  return std::nullopt;
}

void ArrowControllerD::ShowAtRest(Rest rest) {
  switch (rest) {
    case Rest::kGround:
    case Rest::kFlesh:
      SetBladeOrder(kArrowControllerDBuriedOrder);
      break;
    case Rest::kDeepWound:
      SetOwnSpriteOrder(kArrowControllerDBuriedOrder);
      break;
    case Rest::kMetalShield:
      SetBladeOrder(kArrowControllerDInShieldOrder);
      break;
    case Rest::kWoodenShield:
      // Wood splits the two parts: the object's own sprite goes to 8 and the blade to -10, while
      // metal moves just the blade, to 8.
      SetOwnSpriteOrder(kArrowControllerDInShieldOrder);
      SetBladeOrder(kArrowControllerDBuriedOrder);
      break;
  }
}

void ArrowControllerD::Settled(bool in_ground) {
  isFollowTrajectory = false;
  // A projectile that settles in the ground keeps its trail.
  if (!in_ground && trail_is_active && trail) {
    trail->SetEnabled(false);
    trail_is_active = false;
  }
}

void ArrowControllerD::SetBladeOrder(int order) {
  if (blade_spr_rnd) blade_spr_rnd->sortingOrder = order;
}

void ArrowControllerD::SetOwnSpriteOrder(int order) {
  if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) sprite->sortingOrder = order;
}

void ArrowControllerD::OnDestroy() {
  // Reports an arrow destroyed without having stuck anywhere; one that did stick adds nothing
  // here.
  if (counts_in_statistics && gameObject().CompareTag("Arrow") && !stuck_somewhere()) {
    Player_statistics::ArrowHit(false, false, false);
  }
}

}  // namespace game
