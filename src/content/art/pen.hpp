#pragma once
// Draws shapes given in an item's own frame into a sprite through a placement: the item itself
// is drawn as it is, its shop or slot icon moved, turned and scaled into the unit square.
#include <memory>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/vector_sprite.hpp"

namespace content::art {

class Pen {
 public:
  Pen(engine::VectorSprite& sprite, engine::Vec2 origin = {}, float angle = 0, float scale = 1)
      : s_(sprite), origin_(origin), angle_(angle), scale_(scale) {}

  Pen& Polygon(std::vector<engine::Vec2> points, engine::Color c) {
    s_.AddPolygon(Map(std::move(points)), c);
    return *this;
  }
  Pen& Stroke(std::vector<engine::Vec2> points, float width, engine::Color c, bool closed = false) {
    s_.AddStroke(Map(std::move(points)), width * scale_, c, closed);
    return *this;
  }
  Pen& Capsule(engine::Vec2 a, engine::Vec2 b, float radius, engine::Color c) {
    s_.AddCapsule(At(a), At(b), radius * scale_, c);
    return *this;
  }
  Pen& Circle(engine::Vec2 centre, float radius, engine::Color c) {
    s_.AddCircle(At(centre), radius * scale_, c);
    return *this;
  }
  // Every shape of a finished look, so an icon shows exactly what the item looks like.
  Pen& Copy(const engine::VectorSprite& look);

 private:
  engine::Vec2 At(engine::Vec2 q) const { return origin_ + engine::math::Rotate(q * scale_, angle_); }
  std::vector<engine::Vec2> Map(std::vector<engine::Vec2> points) const {
    for (engine::Vec2& q : points) q = At(q);
    return points;
  }

  engine::VectorSprite& s_;
  engine::Vec2 origin_;
  float angle_;
  float scale_;
};

// A sprite whose nominal extent is the unit square, as icons are drawn stretched to their rect.
inline std::shared_ptr<engine::VectorSprite> IconSprite() {
  auto s = std::make_shared<engine::VectorSprite>();
  s->SetBounds({{0, 0}, {1, 1}});
  return s;
}

// An icon's pen: the item's +x along the diagonal to the top-right corner.
inline Pen Diagonal(engine::VectorSprite& s, float scale, engine::Vec2 centre = {0.5f, 0.5f}) {
  return Pen(s, centre, 45, scale);
}

}  // namespace content::art
