/*
 * Resolves a thrown axe's contacts into one result. Solid contacts go to OnCollisionEnter2D, which
 * starts a short countdown after a bounce or ends the throw on the ground. Trigger contacts go to
 * OnTriggerEnter2D, which looks along the blade's edge first and passes what it finds to the
 * shield, helmet or enemy handler. Each ending goes through Disarm, whose isStack flag makes the
 * other entry points return early.
 */
#include "game/weapons/AxeController.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "game/battle/ProjectileTarget.hpp"
#include "game/battle/Effects.hpp"
#include "game/enemies/Shield.hpp"
#include "game/gear/HelmetController.hpp"

namespace game {
namespace {
using engine::Collider2D;
using engine::Vec2;

// An axe that bounced off an enemy with its hilt still strikes for three more steps.
constexpr float kDisarmAfterBounce = 0.06f;
constexpr float kSpentLifetime = 4.0f;
constexpr float kAxeControllerImpactTransfer = 60.0f;
constexpr int kAxeControllerBuriedOrder = -10;
constexpr int kOrdinaryDamage = 0;
}  // namespace

void AxeController::Awake() {
  Expose("DisarmBlade", [this] { DisarmBlade(); });
  rgb = gameObject().GetComponent<engine::Rigidbody2D>();
  tr = &gameObject();
}

// keep_solid is true for a landing, where the colliders must stay on for the axe to rest on the
// ground. Otherwise they go off, so a stuck or spent axe pushes nothing.
void AxeController::Disarm(bool keep_solid) {
  isStack = true;
  if (!keep_solid) {
    for (auto* solid : {hilt_polygon_collider.get(), blade_polygon_collider.get()}) {
      if (solid) solid->SetEnabled(false);
    }
  }
}

void AxeController::DisarmBlade() {
  // The blade may have struck, or the axe landed, during the 0.06 seconds since the bounce.
  // Without this check, an axe stuck in an enemy would be removed and one lying on the ground
  // would lose its solid parts.
  if (isStack) return;
  Disarm(false);
  world().Destroy(&gameObject(), kSpentLifetime);
}

void AxeController::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (isStack) return;
  if (Strikes(*collision.collider)) {
    // The first bounce sets the deadline and later ones do not extend it: with bounces at 0 and
    // 0.04 seconds the axe is disarmed at 0.06, not 0.10.
    if (!IsInvoking("DisarmBlade")) Invoke("DisarmBlade", kDisarmAfterBounce);
  } else if (collision.collider->CompareTag("Ground")) {
    // A miss lies where it fell, harmless, and does not stay for the rest of the battle.
    Disarm(true);
    world().Destroy(&gameObject(), kSpentLifetime);
  }
}

bool AxeController::Strikes(const Collider2D& c) const {
  return c.CompareTag("Enemy") || (c.CompareTag("Player") && gameObject().CompareTag("e_arrow"));
}

bool AxeController::IsThrowersOwnHelmet(const Collider2D& c) const {
  // The exemption holds only while the axe is tagged "Arrow"; once it is retagged "e_arrow", a
  // helmet worn by a player can be struck.
  if (!c.CompareTag("helmet") || !gameObject().CompareTag("Arrow")) return false;
  const auto* helmet = c.gameObject().GetComponentInParent<HelmetController>();
  return helmet && helmet->is_on_player;
}

Collider2D* AxeController::ProbeBlade(const engine::GameObject* from, const engine::GameObject* to) const {
  if (!from || !to) return nullptr;
  for (const engine::RaycastHit2D& hit :
       engine::Physics2D::LinecastAll(world(), from->transform().position().xy(), to->transform().position().xy())) {
    Collider2D& c = *hit.collider;
    // The line starts and ends on the axe itself, so its own colliders are passed over, or they
    // could be taken for the target.
    if (c.transform().IsChildOf(transform()) || IsThrowersOwnHelmet(c)) continue;
    if (c.CompareTag("shield") || c.CompareTag("helmet") || Strikes(c)) return &c;
  }
  return nullptr;
}

void AxeController::Strike(Collider2D& c) {
  if (c.CompareTag("shield")) {
    ColliderWithShield(c);
  } else if (c.CompareTag("helmet")) {
    ColliderWithHelmet(c);
  } else {
    ColliderWithEnemy(c);
  }
}

void AxeController::OnTriggerEnter2D(Collider2D& other) {
  if (isStack) return;
  // With is_breaks_helmet set, the edge is not probed and a touched helmet is passed over; only a
  // touched shield or strikable zone counts.
  if (!is_breaks_helmet) {
    Collider2D* edge = ProbeBlade(point_start.get(), point_end.get());
    if (edge) {
      is_first_blade_is_hit = true;
    } else if (use_two_blades && !is_first_blade_is_hit) {
      edge = ProbeBlade(point_start_2.get(), point_end_2.get());
    }
    // One strike a throw: what the edge met, or else what the trigger touched.
    if (edge) {
      Strike(*edge);
      return;
    }
    if (other.CompareTag("helmet")) {
      // Touching the thrower's own helmet leaves the axe armed, so the throw goes on.
      if (!IsThrowersOwnHelmet(other)) ColliderWithHelmet(other);
      return;
    }
  }
  if (other.CompareTag("shield")) {
    ColliderWithShield(other);
  } else if (Strikes(other)) {
    ColliderWithEnemy(other);
  }
}

void AxeController::HoldOnTo(engine::GameObject& holder) {
  if (rgb) rgb->SetSimulated(false);
  transform().SetParent(&holder.transform(), true);
  if (blade_spr_rnd) blade_spr_rnd->sortingOrder = kAxeControllerBuriedOrder;
}

// A shield gets no push, and the axe gets no removal timer: it stays attached to what it struck.
void AxeController::ColliderWithShield(Collider2D& other) {
  if (isStack) return;
  if (auto* shield = other.gameObject().GetComponentInParent<Shield>()) shield->TakeHit(kOrdinaryDamage, damage);
  if (Effects* effects = Effects::instance.get()) effects->SpawnBigWoodChips(other.transform().position().xy());
  Disarm(false);
  HoldOnTo(other.gameObject());
}

void AxeController::ColliderWithEnemy(Collider2D& other) {
  if (isStack) return;
  Disarm(false);
  // Read before HoldOnTo takes the body out of the simulation. A velocity of (10, -2) becomes a
  // push of (600, -120).
  const Vec2 v = rgb ? rgb->velocity() : Vec2{};
  StartRoutine("TransferAxeImpact",
               TransferAxeImpact(engine::Ref<engine::Rigidbody2D>(other.attachedRigidbody()), v * kAxeControllerImpactTransfer));
  if (auto* zone = other.gameObject().GetComponent<ProjectileTarget>()) {
    zone->TakeHit(blade ? *blade : gameObject(), rgb ? rgb->rotation() : transform().rotation(), kOrdinaryDamage, damage);
  }
  HoldOnTo(other.gameObject());
}

void AxeController::ColliderWithHelmet(Collider2D& other) {
  if (isStack) return;
  const Vec2 v = rgb ? rgb->velocity() : Vec2{};
  if (auto* helmet = other.gameObject().GetComponentInParent<HelmetController>()) {
    helmet->TakeHit(helmet->transform().position().xy(), v.x);
  }
  StartRoutine("TransferAxeImpact",
               TransferAxeImpact(engine::Ref<engine::Rigidbody2D>(other.attachedRigidbody()), v * kAxeControllerImpactTransfer));
  // Unlike the other two strikes there is no HoldOnTo, so the body stays simulated and drops with
  // its solid parts off.
  Disarm(false);  // falls away
  world().Destroy(&gameObject(), kSpentLifetime);
}

// Both parameters are taken by value because the routine resumes after its caller has returned.
// The part is tested again after the wait, since it may be gone by the end of the frame.
engine::Routine AxeController::TransferAxeImpact(engine::Ref<engine::Rigidbody2D> part, Vec2 push) {
  co_await engine::EndOfFrame{};
  if (part) part->AddForce(push);
}

}  // namespace game
