/*
 * Describes the collider as one circle around its own origin, before any offset.
 */
#include "engine/physics/circle_collider2d.hpp"

#include "engine/physics/shape_builder.hpp"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CircleCollider2D::AddShapes(ShapeBuilder& builder) const {
  builder.AddCircle({}, radius_);
}

}  // namespace engine
