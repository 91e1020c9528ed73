/*
 * Removes itself 0.3 seconds after waking and until then destroys what enters its trigger, subject
 * to tag and body checks.
 */
#include "game/enemies/Black_hole.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"

namespace game {
namespace {
constexpr float kBlackHoleLifetime = 0.3f;
}  // namespace

void Black_hole::Awake() { world().Destroy(&gameObject(), kBlackHoleLifetime); }

void Black_hole::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.CompareTag("Player") || other.CompareTag("p_arms")) return;
  if (other.CompareTag("Ground") || !other.attachedRigidbody()) return;
  // Destroys the object holding the collider, which may be a child of the one holding the body.
  world().Destroy(&other.gameObject());
}

}  // namespace game
