#pragma once
// Glue between our types and Box2D's. Engine-internal: game code never sees Box2D.
#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>

#include "engine/core/math.hpp"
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

}  // namespace engine
