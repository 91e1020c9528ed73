#include "engine/render/polyline.hpp"

#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr float kMinSegmentPixels = 1e-3f;
// Sharper joins than this (mitre length in half-widths) are bevelled.
constexpr float kMiterLimit = 2.0f;

Vec2 Perpendicular(Vec2 v) {
  return {-v.y, v.x};
}

// Into a buffer kept between calls: thousands of strokes a frame would otherwise each allocate.
void KeepWithoutRepeats(std::span<const StrokePoint> points, bool closed, std::vector<StrokePoint>& kept) {
  kept.clear();
  for (const StrokePoint& p : points) {
    if (kept.empty() || Vec2::Distance(kept.back().position, p.position) > kMinSegmentPixels) {
      kept.push_back(p);
    }
  }
  if (closed && kept.size() > 2 &&
      Vec2::Distance(kept.front().position, kept.back().position) <= kMinSegmentPixels) {
    kept.pop_back();
  }
}

}  // namespace

float PixelScale(const Affine2& m) {
  return std::sqrt(std::fabs(m.Determinant()));
}

void StrokePolyline(std::span<const StrokePoint> input, bool closed, Mesh& out) {
  static thread_local std::vector<StrokePoint> points;
  KeepWithoutRepeats(input, closed, points);
  const std::size_t n = points.size();
  if (n < 2) return;
  closed = closed && n > 2;
  const std::size_t segments = closed ? n : n - 1;

  // Each segment's direction once: it serves the joins at both of its ends.
  static thread_local std::vector<Vec2> directions;
  directions.resize(segments);
  for (std::size_t s = 0; s < segments; ++s) {
    directions[s] = (points[(s + 1) % n].position - points[s].position).Normalized();
  }

  // Written in place, sized for a bevel at every point and trimmed after: strokes are most of
  // the vertices of a battle frame.
  const std::size_t first_vertex = out.vertices.size();
  const std::size_t first_index = out.indices.size();
  out.vertices.resize(first_vertex + 5 * n);
  out.indices.resize(first_index + 3 * n + 6 * segments);
  Vertex* vertex = out.vertices.data() + first_vertex;
  std::uint32_t* index = out.indices.data() + first_index;
  const auto add_vertex = [&](Vec2 position, Rgba8 color) {
    *vertex = {position, color, {}};
    return static_cast<std::uint32_t>(vertex++ - out.vertices.data());
  };
  const auto add_triangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    *index++ = a;
    *index++ = b;
    *index++ = c;
  };

  // Per point, the left/right vertices where the incoming segment ends and where the outgoing
  // one starts: the same pair at a mitred join, two pairs and a bevel at a sharp one.
  struct Join {
    std::uint32_t in_left, out_left;
  };
  static thread_local std::vector<Join> joins;
  joins.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const bool has_prev = closed || i > 0;
    const bool has_next = closed || i + 1 < n;
    const Vec2 p = points[i].position;
    const Vec2 d_in = has_prev ? directions[(i + n - 1) % n] : Vec2{};
    const Vec2 d_out = has_next ? directions[i] : d_in;
    const Vec2 n_out = Perpendicular(has_next ? d_out : d_in);
    const Vec2 n_in = has_prev ? Perpendicular(d_in) : n_out;

    float width = points[i].width;
    Rgba8 color = points[i].color;
    if (width < 1.0f) {
      color.a = static_cast<std::uint8_t>(color.a * std::max(width, 0.0f) + 0.5f);
      width = 1.0f;
    }
    const float half = width * 0.5f;

    const Vec2 miter = (n_in + n_out).Normalized();
    const float cos_half = Vec2::Dot(miter, n_in);
    if (cos_half >= 1.0f / kMiterLimit) {
      const Vec2 offset = miter * (half / cos_half);
      const std::uint32_t left = add_vertex(p + offset, color);
      add_vertex(p - offset, color);
      joins[i] = {left, left};
      continue;
    }
    const std::uint32_t in_left = add_vertex(p + n_in * half, color);
    add_vertex(p - n_in * half, color);
    const std::uint32_t out_left = add_vertex(p + n_out * half, color);
    add_vertex(p - n_out * half, color);
    const std::uint32_t centre = add_vertex(p, color);
    // The bevel fills the outer side of the turn only, so a translucent line is not blended
    // twice on the inner side.
    if (Vec2::Cross(d_in, d_out) > 0) {
      add_triangle(centre, in_left + 1, out_left + 1);
    } else {
      add_triangle(centre, in_left, out_left);
    }
    joins[i] = {in_left, out_left};
  }
  for (std::size_t s = 0; s < segments; ++s) {
    const std::uint32_t a = joins[s].out_left;
    const std::uint32_t b = joins[(s + 1) % n].in_left;
    add_triangle(a, a + 1, b + 1);
    add_triangle(a, b + 1, b);
  }
  out.vertices.resize(static_cast<std::size_t>(vertex - out.vertices.data()));
  out.indices.resize(static_cast<std::size_t>(index - out.indices.data()));
}

void TessellateLine(std::span<const Vec2> points, const Affine2& to_pixels, const LineStyle& style,
                    Mesh& out) {
  if (points.size() < 2) return;
  // Buffers kept between calls: every flying arrow draws a trail each frame.
  static thread_local std::vector<float> along;
  static thread_local std::vector<StrokePoint> stroke;
  along.assign(points.size(), 0.0f);
  for (std::size_t i = 1; i < points.size(); ++i) {
    along[i] = along[i - 1] + Vec2::Distance(points[i - 1], points[i]);
  }
  const float total = along.back();
  const float scale = PixelScale(to_pixels);
  stroke.clear();
  for (std::size_t i = 0; i < points.size(); ++i) {
    float t = total > 0 ? along[i] / total : 0.0f;
    stroke.push_back({to_pixels.Apply(points[i]),
                      math::Lerp(style.width_start, style.width_end, t) * scale,
                      ToRgba8(Color::Lerp(style.color_start, style.color_end, t))});
  }
  StrokePolyline(stroke, style.closed, out);
}

}  // namespace engine
