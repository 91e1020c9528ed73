/*
 * Stores a sprite as a list of shapes and turns them into coloured triangles on request. The calls
 * that add shapes widen the bounds and stamp a new revision, while tessellation changes nothing in
 * the sprite and only appends to the caller's mesh. Circles and capsules become convex outlines
 * that are fanned into triangles, with their arc directions cached per thread; polygons reuse
 * indices computed when they were added, and strokes go to the polyline code in pixel units.
 */
#include "engine/render/vector_sprite.hpp"

#include <atomic>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/log.hpp"
#include "engine/render/ear_clipping.hpp"
#include "engine/render/polyline.hpp"

namespace engine {

namespace {

constexpr float kChordErrorPixels = 0.2f;
constexpr int kMinCircleSegments = 8;
constexpr int kMaxCircleSegments = 512;

// Largest stretch of a unit length under m, so an ellipse is smooth along its long axis.
float MaxAxisScale(const Affine2& m) {
  return std::max(Vec2{m.a, m.b}.Length(), Vec2{m.c, m.d}.Length());
}

// Fans the vertices from `first` on, a convex outline, around the first of them. Written in
// place: fans are most of the triangles of a frame.
void FanFrom(std::size_t first, Mesh& out) {
  const std::size_t points = out.vertices.size() - first;
  // Fewer than three points enclose nothing, and the unsigned subtraction below would wrap for
  // zero or one.
  if (points < 3) return;
  const std::size_t first_index = out.indices.size();
  // A fan of 5 points makes 3 triangles, so 9 indices: (0,1,2), (0,2,3), (0,3,4), each offset by
  // the first vertex.
  out.indices.resize(first_index + 3 * (points - 2));
  std::uint32_t* index = out.indices.data() + first_index;
  const auto f = static_cast<std::uint32_t>(first);
  for (std::uint32_t i = 1; i + 1 < points; ++i) {
    *index++ = f;
    *index++ = f + i;
    *index++ = f + i + 1;
  }
}

// The unit directions of an arc's points. The same arcs come back every frame (one per circle
// size on screen, two per capsule), and their sines are most of what drawing a figure costs.
const std::vector<Vec2>& ArcDirections(float start_rad, float sweep_rad, int segments) {
  // Centre and radius are left out of the key, so circles of different sizes share an entry
  // whenever their segment counts agree.
  struct Arc {
    float start, sweep;
    int segments;
    bool operator<(const Arc& o) const {
      return std::tie(start, sweep, segments) < std::tie(o.start, o.sweep, o.segments);
    }
  };
  constexpr std::size_t kMostArcs = 4096;  // a bound for art that keeps changing its shapes
  static thread_local std::map<Arc, std::vector<Vec2>> arcs;
  // Runs of the same arc (the particles of one effect) skip the search.
  static thread_local const std::pair<const Arc, std::vector<Vec2>>* last = nullptr;
  const Arc key{start_rad, sweep_rad, segments};
  if (last && !(last->first < key) && !(key < last->first)) return last->second;
  if (auto it = arcs.find(key); it != arcs.end()) {
    last = &*it;
    return it->second;
  }
  // Clearing leaves the shortcut pointer and any reference returned earlier dangling. The pointer
  // is set again just below, and a caller must finish with its reference before asking for another
  // arc. Plain insertion moves no map entry, so the pointer survives that.
  if (arcs.size() >= kMostArcs) arcs.clear();
  auto& entry = *arcs.emplace(key, std::vector<Vec2>{}).first;
  last = &entry;
  std::vector<Vec2>& directions = entry.second;
  // Both ends are included, so n segments give n + 1 directions.
  for (int i = 0; i <= segments; ++i) {
    float angle = start_rad + sweep_rad * static_cast<float>(i) / static_cast<float>(segments);
    directions.push_back({std::cos(angle), std::sin(angle)});
  }
  return directions;
}

// Appends the arc's points as vertices.
void AddArc(const Affine2& m, Vec2 center, float radius, float start_rad, float sweep_rad,
            int segments, Rgba8 color, Mesh& out) {
  const std::vector<Vec2>& directions = ArcDirections(start_rad, sweep_rad, segments);
  const std::size_t first = out.vertices.size();
  out.vertices.resize(first + directions.size());
  Vertex* v = out.vertices.data() + first;
  for (Vec2 direction : directions) *v++ = {m.Apply(center + direction * radius), color, {}};
}

struct ShapeTessellator {
  const Affine2& m;
  Color tint;
  Mesh& out;

  void operator()(const PolygonShape& s) const {
    Rgba8 color = ToRgba8(s.color * tint);
    const std::uint32_t first = static_cast<std::uint32_t>(out.vertices.size());
    for (Vec2 p : s.points) out.AddVertex(m.Apply(p), color);
    // Stored indices count from the polygon's own first point, hence the offset by the vertices
    // already in the mesh.
    for (std::size_t i = 0; i + 2 < s.triangles.size(); i += 3) {
      out.AddTriangle(first + s.triangles[i], first + s.triangles[i + 1],
                      first + s.triangles[i + 2]);
    }
  }
  void operator()(const CircleShape& s) const {
    const std::size_t first = out.vertices.size();
    int segments = CircleSegments(s.radius * MaxAxisScale(m));
    // The arc stops one step short of a full turn, as its last point would otherwise repeat the
    // first. With 8 segments it sweeps 7/8 of the circle in 7 steps, giving 8 points 45 degrees
    // apart.
    AddArc(m, s.center, s.radius, 0, 2 * kPi * (1 - 1.0f / segments), segments - 1, ToRgba8(s.color * tint), out);
    FanFrom(first, out);
  }
  void operator()(const CapsuleShape& s) const {
    const std::size_t first = out.vertices.size();
    Vec2 axis = s.b - s.a;
    float heading = std::atan2(axis.y, axis.x);
    int half = std::max(CircleSegments(s.radius * MaxAxisScale(m)) / 2, 2);
    const Rgba8 color = ToRgba8(s.color * tint);
    // Two half circles, the one at b facing forwards and the one at a facing backwards, follow
    // each other in one turning direction. The joins between them form the straight sides, so the
    // whole outline is convex and one fan fills it. If a equals b, the heading is 0 and the result
    // is a circle.
    AddArc(m, s.b, s.radius, heading - kPi / 2, kPi, half, color, out);
    AddArc(m, s.a, s.radius, heading + kPi / 2, kPi, half, color, out);
    FanFrom(first, out);
  }
  void operator()(const StrokeShape& s) const {
    Rgba8 color = ToRgba8(s.color * tint);
    // Points are mapped to pixels before the stroke is widened, so the width has to be scaled to
    // pixels too.
    float width = s.width * PixelScale(m);
    static thread_local std::vector<StrokePoint> stroke;  // reused: strokes are many per frame
    stroke.clear();
    for (Vec2 p : s.points) stroke.push_back({m.Apply(p), width, color});
    StrokePolyline(stroke, s.closed, out);
  }
};

}  // namespace

int CircleSegments(float radius_pixels) {
  // Written as a negation so that NaN also takes this exit. Far below the error limit, the acos
  // argument would drop under -1.
  if (!(radius_pixels > kChordErrorPixels)) return kMinCircleSegments;
  // Chord error of n segments: r * (1 - cos(pi / n)).
  float n = kPi / std::acos(1.0f - kChordErrorPixels / radius_pixels);
  // For a radius of 10 pixels, pi / acos(0.98) is about 15.7, which rounds up to 16 segments.
  return std::clamp(static_cast<int>(std::ceil(n)), kMinCircleSegments, kMaxCircleSegments);
}

VectorSprite& VectorSprite::AddPolygon(std::vector<Vec2> points, Color color) {
  // Triangles and bounds are both taken from the points before these are moved into the shape.
  std::vector<std::uint32_t> triangles = TriangulatePolygon(points);
  for (Vec2 p : points) Grow(p, 0);
  shapes_.push_back(PolygonShape{std::move(points), std::move(triangles), color});
  return Changed();
}

VectorSprite& VectorSprite::AddCircle(Vec2 center, float radius, Color color) {
  // Only a warning: the shape is still added and the bounds still grow.
  if (radius <= 0) Log::Warn("VectorSprite::AddCircle: radius ", radius, " is not positive");
  Grow(center, radius);
  shapes_.push_back(CircleShape{center, radius, color});
  return Changed();
}

VectorSprite& VectorSprite::AddCapsule(Vec2 a, Vec2 b, float radius, Color color) {
  if (radius <= 0) Log::Warn("VectorSprite::AddCapsule: radius ", radius, " is not positive");
  Grow(a, radius);
  Grow(b, radius);
  shapes_.push_back(CapsuleShape{a, b, radius, color});
  return Changed();
}

VectorSprite& VectorSprite::AddStroke(std::vector<Vec2> points, float width, Color color,
                                      bool closed) {
  if (points.size() < 2) Log::Warn("VectorSprite::AddStroke: needs at least 2 points");
  // Half the width lies on either side of the line.
  for (Vec2 p : points) Grow(p, width * 0.5f);
  shapes_.push_back(StrokeShape{std::move(points), width, closed, color});
  return Changed();
}

VectorSprite& VectorSprite::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  return Changed();
}

// The revision stays as it is, because tessellation never reads the bounds.
VectorSprite& VectorSprite::SetBounds(const Rect& bounds) {
  bounds_ = bounds;
  bounds_fixed_ = true;
  return *this;
}

namespace {
std::atomic<std::uint64_t> watched_changes{0};
}  // namespace

std::uint64_t VectorSprite::WatchedChanges() { return watched_changes; }

VectorSprite& VectorSprite::Changed() {
  static std::atomic<std::uint64_t> last_revision{0};
  // The counter is shared by all sprites, so two sprites changed in turn get, say, 1 and 2. Zero
  // is left for a sprite that was never changed.
  revision_ = ++last_revision;
  if (watchers_.count > 0) ++watched_changes;
  return *this;
}

void VectorSprite::Grow(Vec2 p, float margin) {
  if (bounds_fixed_) return;
  // A circle at (2, 3) with radius 1 adds the corners (1, 2) and (3, 4).
  bounds_.Include(p - Vec2{margin, margin});
  bounds_.Include(p + Vec2{margin, margin});
}

void VectorSprite::Tessellate(const Affine2& to_pixels, Color tint, Mesh& out) const {
  // The pivot shift acts first, so the pivot lands where to_pixels sends the origin.
  const Affine2 m = to_pixels * Affine2::Translation(-pivot_);
  ShapeTessellator tessellate{m, tint, out};
  for (const Shape& shape : shapes_) std::visit(tessellate, shape);
}

}  // namespace engine
