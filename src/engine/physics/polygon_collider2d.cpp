/*
 * Stores a polygon outline and hands it to the shape builder for splitting; an outline that is too
 * short is warned about but still stored.
 */
#include "engine/physics/polygon_collider2d.hpp"

#include "engine/physics/shape_builder.hpp"

namespace engine {

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
  if (points.size() < 3)
    Log::Warn("PolygonCollider2D on '", gameObject().name, "': fewer than 3 points");
  points_ = std::move(points);
  ShapeChanged();
}

void PolygonCollider2D::AddShapes(ShapeBuilder& builder) const {
  builder.AddPolygon(points_);
}

}  // namespace engine
