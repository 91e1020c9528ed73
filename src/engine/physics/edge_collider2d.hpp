#pragma once
#include <vector>

#include "engine/physics/collider2d.hpp"

namespace engine {

// An open line through its points; it has no inside.
class EdgeCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);

 protected:
  void AddShapes(ShapeBuilder& builder) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine
