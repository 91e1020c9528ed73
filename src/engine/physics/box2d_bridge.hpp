#pragma once
// Glue between our types and Box2D's. Engine-internal: game code never sees Box2D.
#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>

#include <cmath>

#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace engine {

class Collider2D;

inline b2Vec2 ToB2(Vec2 v) {
  return {v.x, v.y};
}
inline Vec2 FromB2(const b2Vec2& v) {
  return {v.x, v.y};
}

inline b2BodyType ToB2(BodyType type) {
  switch (type) {
    case BodyType::kKinematic:
      return b2_kinematicBody;
    case BodyType::kStatic:
      return b2_staticBody;
    case BodyType::kDynamic:
      break;
  }
  return b2_dynamicBody;
}

// Every fixture we make carries its collider; the collider removes its fixtures before it goes.
inline Collider2D* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// A body cannot mirror. A node under a mirrored parent is drawn turned the other way from the
// sum of its rotations, so its body takes the turn of its drawn frame (the mirror stays in its
// shapes): otherwise a ragdoll's parts would turn one way while their shapes turn the other.
inline float PoseRotation(const Transform& t) {
  const Affine2 m = t.localToWorld();
  if (m.Determinant() >= 0) return t.rotation();
  return std::atan2(-m.c, m.d) * kRad2Deg;
}
// Sets a node's turn as its body has it.
inline void SetPoseRotation(Transform& t, float degrees) {
  const Transform* parent = t.parent();
  if (!parent || parent->localToWorld().Determinant() >= 0) {
    t.SetRotation(degrees);
  } else {
    t.SetLocalRotation(PoseRotation(*parent) - degrees);
  }
}

}  // namespace engine
