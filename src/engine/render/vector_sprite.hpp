#pragma once
// Procedural vector art: a sprite is a few coloured shapes in local units, tessellated each
// frame at the size it appears on screen, so it stays sharp at any resolution.
#include <atomic>
#include <cstdint>
#include <variant>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/rect.hpp"

namespace engine {

struct PolygonShape {
  std::vector<Vec2> points;
  std::vector<std::uint32_t> triangles;  // ear-clipped once, when the shape is added
  Color color;
};
struct CircleShape {
  Vec2 center;
  float radius;
  Color color;
};
struct CapsuleShape {
  Vec2 a, b;
  float radius;
  Color color;
};
struct StrokeShape {
  std::vector<Vec2> points;
  float width;
  bool closed;
  Color color;
};
using Shape = std::variant<PolygonShape, CircleShape, CapsuleShape, StrokeShape>;

class VectorSprite {
 public:
  // Shapes draw in the order they are added, later ones on top.
  VectorSprite& AddPolygon(std::vector<Vec2> points, Color color);
  VectorSprite& AddCircle(Vec2 center, float radius, Color color);
  VectorSprite& AddCapsule(Vec2 a, Vec2 b, float radius, Color color);
  VectorSprite& AddStroke(std::vector<Vec2> points, float width, Color color, bool closed = false);

  // The local point that sits at the owner's origin.
  VectorSprite& SetPivot(Vec2 pivot);
  Vec2 Pivot() const { return pivot_; }
  // Nominal extent in local units, for fills and culling. Grows with the shapes until set.
  VectorSprite& SetBounds(const Rect& bounds);
  const Rect& Bounds() const { return bounds_; }

  const std::vector<Shape>& Shapes() const { return shapes_; }
  // Changes with every change to the shapes or the pivot; no two different sprites share one,
  // so a renderer can keep the triangles it made for a sprite until it changes.
  std::uint64_t Revision() const { return revision_; }
  // Whoever keeps what it made from a sprite for long (a rest batch) watches it. A change to any
  // watched sprite moves one count shared by all, so watchers look at their sprites only when
  // that count moved.
  void Watch() const { ++watchers_.count; }
  void Unwatch() const { --watchers_.count; }
  static std::uint64_t WatchedChanges();

  // Appends the shapes' triangles, mapped by to_pixels (after moving the pivot to the origin)
  // and coloured by shape colour times tint.
  void Tessellate(const Affine2& to_pixels, Color tint, Mesh& out) const;

 private:
  void Grow(Vec2 p, float margin);
  VectorSprite& Changed();

  std::vector<Shape> shapes_;
  std::uint64_t revision_ = 0;
  Vec2 pivot_;
  Rect bounds_ = Rect::Empty();
  bool bounds_fixed_ = false;
  // A copy is another sprite, watched by no one yet.
  struct Watchers {
    Watchers() = default;
    Watchers(const Watchers&) {}
    Watchers& operator=(const Watchers&) { return *this; }
    std::atomic<int> count{0};
  };
  mutable Watchers watchers_;
};

// Segments for a full circle of the given radius in pixels, keeping the chord error under a
// fraction of a pixel.
int CircleSegments(float radius_pixels);

}  // namespace engine
