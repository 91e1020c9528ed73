#pragma once
// Turns a collider's shapes, given in its object's space, into Box2D fixtures on the body that
// carries it. Shapes squashed to nothing (an object scaled to 0) are left out until they grow.
#include <span>

#include "engine/core/math.hpp"

class b2Body;
class b2Shape;

namespace engine {

class Collider2D;

class ShapeBuilder {
 public:
  ShapeBuilder(Collider2D& collider, b2Body& body, const Affine2& to_body, Vec2 offset);

  void AddCircle(Vec2 center, float radius);
  // Any simple polygon; concave or large ones are split into convex pieces.
  void AddPolygon(std::span<const Vec2> points);
  void AddBox(Vec2 center, Vec2 size);
  void AddSegment(Vec2 a, Vec2 b);

 private:
  void AddConvex(std::span<const Vec2> points);
  void Attach(const b2Shape& shape);

  Collider2D& collider_;
  b2Body& body_;
  Affine2 to_body_;
  Vec2 offset_;
};

}  // namespace engine
