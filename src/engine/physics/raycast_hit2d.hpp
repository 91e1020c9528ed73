#pragma once
// One collider crossed by a cast.
#include "engine/core/math.hpp"
#include "engine/physics/collider2d.hpp"

namespace engine {

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;
  // Facing the caster; against the cast direction when the cast starts inside the collider.
  Vec2 normal;
  // Along the cast: 0 at its start, 1 at its end.
  float fraction = 0;
  float distance = 0;

  Rigidbody2D* rigidbody() const { return collider->attachedRigidbody(); }
};

}  // namespace engine
