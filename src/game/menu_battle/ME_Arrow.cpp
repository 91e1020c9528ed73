/*
 * Flies a menu arrow and decides what it hits. While isStack is false, FixedUpdate keeps the arrow
 * along its velocity; the first hit that counts calls Stick, which ends both the turning and the
 * handling of later triggers. For helmets and zones the trigger only starts the search: a line
 * from the arrow's position to point finds what is struck, and a zone with ME_CriticalPoint takes
 * the hit.
 */
#include "game/menu_battle/ME_Arrow.hpp"

#include <cmath>

#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "game/menu_battle/ME_CriticalPoint.hpp"

namespace game {
namespace {
constexpr float kFlashSeconds = 0.04f;
constexpr int kHeadBehindOrder = -2;
constexpr float kStill = 1e-4f;
constexpr const char* kHelmetName = "Helmet";
}  // namespace

void ME_Arrow::Start() {
  world().Destroy(&gameObject(), kLifetime);
  trail_is_active = static_cast<bool>(trail);
}

void ME_Arrow::FixedUpdate() {
  if (!isFollowTrajectory || isStack || !bulletRigidbody) return;
  const engine::Vec2 v = bulletRigidbody->velocity();
  // Near zero speed there is no direction and atan2(0, 0) would turn the arrow flat, so it keeps
  // its last angle; a velocity of (3, 3) gives 45 degrees.
  if (v.Length() > kStill) bulletRigidbody->SetRotation(std::atan2(v.y, v.x) * engine::kRad2Deg);
}

void ME_Arrow::Stick(bool stop_simulation) {
  isStack = true;
  isFollowTrajectory = false;
  if (trail) trail->emitting = false;
  for (engine::Collider2D* own : gameObject().GetComponentsInChildren<engine::Collider2D>())
    own->SetEnabled(false);
  // A helmet hit passes false: the body goes on falling with its colliders off, while ground and
  // zone hits stop it in place.
  if (stop_simulation && bulletRigidbody) bulletRigidbody->SetSimulated(false);
  if (blade_spr_rnd) blade_spr_rnd->sortingOrder = kHeadBehindOrder;
}

void ME_Arrow::Flash(engine::Vec2 at) {
  if (!mini_explosion) return;
  if (engine::GameObject* flash = world().Instantiate(mini_explosion, {at, 0}, 0))
    world().Destroy(flash, kFlashSeconds);
}

void ME_Arrow::OnTriggerEnter2D(engine::Collider2D& other) {
  if (isStack) return;
  if (other.CompareTag("Ground")) {
    Stick(true);
  } else if (other.gameObject().name == kHelmetName) {
    GlanceOffHelmet();
  } else if (other.CompareTag("Enemy")) {
    StrikeZone();
  }
}

void ME_Arrow::GlanceOffHelmet() {
  if (!point) return;
  // If the line meets no helmet, nothing sticks and the arrow flies on.
  for (const engine::RaycastHit2D& hit : engine::Physics2D::LinecastAll(
           world(), transform().position().xy(), point->transform().position().xy())) {
    if (hit.collider && hit.collider->gameObject().name == kHelmetName) {
      Stick(false);  // it falls away
      Flash(hit.point);
      return;
    }
  }
}

// The first helmet or zone along the shaft decides: a helmet in front of a head turns the arrow.
void ME_Arrow::StrikeZone() {
  if (!point) return;
  for (const engine::RaycastHit2D& hit : engine::Physics2D::LinecastAll(
           world(), transform().position().xy(), point->transform().position().xy())) {
    if (!hit.collider || hit.collider->transform().IsChildOf(transform())) continue;
    engine::GameObject& struck = hit.collider->gameObject();
    if (struck.name == kHelmetName) {
      Stick(false);
      Flash(hit.point);
      return;
    }
    if (!hit.collider->CompareTag("Enemy")) continue;
    // Read before Stick and SetParent change the body and its parent, so the zone gets the angle
    // of flight.
    const float arrow_z = bulletRigidbody ? bulletRigidbody->rotation() : transform().rotation();
    Stick(true);
    transform().SetParent(&struck.transform(), true);
    if (auto* zone = struck.GetComponent<ME_CriticalPoint>())
      zone->TakeHit(blade ? *blade : gameObject(), arrow_z);
    Flash(hit.point);
    return;
  }
}

}  // namespace game
