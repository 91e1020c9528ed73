/*
 * Cuts an outline into convex, counter-clockwise pieces by clipping off one corner triangle at a
 * time. The helpers rely on the winding, so the outline is turned counter-clockwise before the
 * convexity test. Fewer than three corners give nothing, and a convex outline within the limit
 * skips the clipping.
 */
#include "engine/physics/convex_pieces.hpp"

#include <algorithm>

namespace engine {

namespace {

float PolygonArea(const std::vector<Vec2>& p) {
  float twice = 0;
  for (size_t i = 0; i < p.size(); ++i) twice += Vec2::Cross(p[i], p[(i + 1) % p.size()]);
  return twice * 0.5f;
}

bool IsConvex(const std::vector<Vec2>& p) {
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
    // Straight corners give 0 and still pass.
    if (Vec2::Cross(b - a, c - b) < 0) return false;
  }
  return true;
}

bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // Points on an edge count as inside, so a corner touching the triangle also blocks the ear.
  return Vec2::Cross(b - a, p - a) >= 0 && Vec2::Cross(c - b, p - b) >= 0 &&
         Vec2::Cross(a - c, p - c) >= 0;
}

}  // namespace

std::vector<std::vector<Vec2>> ConvexPieces(std::span<const Vec2> polygon, int max_vertices) {
  std::vector<Vec2> p(polygon.begin(), polygon.end());
  if (p.size() < 3) return {};
  if (PolygonArea(p) < 0) std::reverse(p.begin(), p.end());
  if (IsConvex(p) && static_cast<int>(p.size()) <= max_vertices) return {p};

  // Ear clipping: counter-clockwise, so an ear is a left turn with no other corner inside it.
  std::vector<std::vector<Vec2>> pieces;
  while (p.size() > 3) {
    bool clipped = false;
    const size_t n = p.size();
    for (size_t i = 0; i < n && !clipped; ++i) {
      const Vec2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
      if (Vec2::Cross(b - a, c - b) <= 0) continue;
      bool empty = true;
      for (size_t j = 0; j < n && empty; ++j) {
        if (j == i || j == (i + n - 1) % n || j == (i + 1) % n) continue;
        if (InsideTriangle(p[j], a, b, c)) empty = false;
      }
      if (!empty) continue;
      pieces.push_back({a, b, c});
      // Each ear takes one corner off: 5 corners give two clipped triangles and the last three as
      // a third.
      p.erase(p.begin() + static_cast<long>(i));
      clipped = true;
    }
    if (!clipped) return pieces;  // self-intersecting input: keep what could be cut
  }
  pieces.push_back(p);
  return pieces;
}

}  // namespace engine
