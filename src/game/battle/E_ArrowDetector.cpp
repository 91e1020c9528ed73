/*
 * Foresees whether an incoming arrow will cross a guard line beside a mage and, if so, calls one
 * of the mage's defences. The line is stored as two world points taken from this object's position
 * at Start, and trigger entry tests the arrow's predicted path against them.
 */
#include "game/battle/E_ArrowDetector.hpp"

#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/battle/ArrowDetector_Methods.hpp"
#include "game/enemies/E_mageAttack.hpp"

namespace game {
namespace {
// The guard segment stands 4 units to the +x side, from 2.8 below to 2.3 above.
constexpr float kGuardX = 4.0f, kGuardBelow = 2.8f, kGuardAbove = 2.3f;
// How far ahead the arrow's path is predicted.
constexpr float kLookAhead = 10.0f;
}  // namespace

// At (10, 0) the segment runs from (14, -2.8) to (14, 2.3). The points do not follow later
// movement unless this is called again.
void E_ArrowDetector::SetStartAndEndPos() {
  const engine::Vec2 p = transform().position().xy();
  start_pos = {p.x + kGuardX, p.y - kGuardBelow};
  end_pos = {p.x + kGuardX, p.y + kGuardAbove};
}

void E_ArrowDetector::SetProtectValues(bool shield_value, bool teleport_value) {
  use_shield = shield_value;
  use_teleport = teleport_value;
}

void E_ArrowDetector::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.CompareTag("Arrow")) return;
  engine::Transform& node = other.gameObject().transform();
  // The collider may sit on a child of the arrow, so the body is looked for on its parent when
  // there is one.
  engine::GameObject& owner = node.parent() ? node.parent()->gameObject() : other.gameObject();
  auto* body = owner.GetComponent<engine::Rigidbody2D>();
  if (!body) return;
  const engine::Vec2 velocity = body->velocity();
  const float speed = velocity.Length();
  // An arrow at rest has no path, and the look-ahead below divides by speed.
  if (speed <= 0) return;
  const engine::Vec2 from = node.position().xy();
  pos = ArrowDetector_Methods::GetPos(from, velocity, kLookAhead / speed);
  if (!ArrowDetector_Methods::LineSegmentIntersection(from, pos, start_pos, end_pos) || !mage) return;
  if (use_shield && use_teleport) {
    if (engine::Random::Value() > 0.5f) {
      mage->UseShield();
    } else {
      mage->UseTeleport();
    }
  } else if (use_shield) {
    mage->UseShield();
  } else if (use_teleport) {
    mage->UseTeleport();
  }
}

}  // namespace game
