/*
 * Hands each neighbouring pair of points to the shape builder as a segment, so four points give
 * three.
 */
#include "engine/physics/edge_collider2d.hpp"

#include "engine/physics/shape_builder.hpp"

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
  if (points.size() < 2)
    Log::Warn("EdgeCollider2D on '", gameObject().name, "': fewer than 2 points");
  points_ = std::move(points);
  ShapeChanged();
}

void EdgeCollider2D::AddShapes(ShapeBuilder& builder) const {
  // On an empty list, size() - 1 would wrap around.
  for (size_t i = 0; i + 1 < points_.size(); ++i) builder.AddSegment(points_[i], points_[i + 1]);
}

}  // namespace engine
