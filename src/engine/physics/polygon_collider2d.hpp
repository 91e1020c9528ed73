#pragma once
#include <vector>

#include "engine/physics/collider2d.hpp"

namespace engine {

// Any simple polygon, either winding; concave outlines are split into convex pieces.
class PolygonCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);

 protected:
  void AddShapes(ShapeBuilder& builder) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
