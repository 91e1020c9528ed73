/*
 * Turns a size and a direction into a capsule's shapes, and asks for a rebuild when either
 * changes.
 */
#include "engine/physics/capsule_collider2d.hpp"

#include <algorithm>

#include "engine/physics/shape_builder.hpp"

namespace engine {

void CapsuleCollider2D::SetSize(Vec2 size) {
  size_ = size;
  ShapeChanged();
}

void CapsuleCollider2D::SetDirection(Direction direction) {
  direction_ = direction;
  ShapeChanged();
}

void CapsuleCollider2D::AddShapes(ShapeBuilder& builder) const {
  const bool vertical = direction_ == Direction::kVertical;
  const float along = vertical ? size_.y : size_.x;
  const float across = vertical ? size_.x : size_.y;
  // Box2D has no capsule: two circles joined by a box.
  const float radius = across * 0.5f;
  // Distance from the middle to each end circle's centre. The default 0.5 by 1 gives radius 0.25
  // and span 0.25; a size no longer than wide gives 0, leaving a single circle.
  const float half_span = std::max(0.0f, along * 0.5f - radius);
  const Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0};
  builder.AddCircle(axis * half_span, radius);
  if (half_span > 0) {
    builder.AddCircle(axis * -half_span, radius);
    builder.AddBox({}, vertical ? Vec2{across, 2 * half_span} : Vec2{2 * half_span, across});
  }
}

}  // namespace engine
