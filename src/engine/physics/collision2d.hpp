#pragma once
// What OnCollisionEnter2D receives: the other collider and how the two met.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/physics/collider2d.hpp"

namespace engine {

struct ContactPoint2D {
  Vec2 point;
  // Points from the other collider towards the receiver.
  Vec2 normal;
};

struct Collision2D {
  Collider2D* collider = nullptr;       // the other one
  Collider2D* otherCollider = nullptr;  // the receiver's own
  std::vector<ContactPoint2D> contacts;
  // The other body's velocity minus the receiver's, as they met.
  Vec2 relativeVelocity;

  GameObject& gameObject() const { return collider->gameObject(); }
  Rigidbody2D* rigidbody() const { return collider->attachedRigidbody(); }
};

}  // namespace engine
