/*
 * A collider in the shape of a circle, one unit across until its radius is changed.
 */
#pragma once
#include "engine/physics/collider2d.hpp"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  void AddShapes(ShapeBuilder& builder) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
