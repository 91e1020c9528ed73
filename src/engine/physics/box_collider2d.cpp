/*
 * Describes the collider as one box centred on its own origin, before any offset.
 */
#include "engine/physics/box_collider2d.hpp"

#include "engine/physics/shape_builder.hpp"

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
  size_ = size;
  ShapeChanged();
}

void BoxCollider2D::AddShapes(ShapeBuilder& builder) const {
  builder.AddBox({}, size_);
}

}  // namespace engine
