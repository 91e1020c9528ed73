/*
 * Cuts one corner after another off the outline until three points are left. The work is done on a
 * list of indices, so the polygon itself is not changed and the triangles refer to the caller's
 * points. A corner can be cut when it turns left and no other remaining point lies in its
 * triangle. When no corner qualifies, a point on a straight edge is dropped, and failing that the
 * rest is filled as a fan.
 */
#include "engine/render/ear_clipping.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"

namespace engine {

namespace {

constexpr float kCollinearEpsilon = 1e-9f;

// Positive for counter-clockwise outlines: a unit square gives 1, or -1 when listed clockwise. j
// trails i by one and starts at the last point, which closes the outline.
float SignedArea(std::span<const Vec2> polygon) {
  float twice_area = 0;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    twice_area += Vec2::Cross(polygon[j], polygon[i]);
  }
  return twice_area * 0.5f;
}

// Edges count as inside so that a vertex touching the ear's boundary blocks it.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Vec2::Cross(b - a, p - a) >= 0 && Vec2::Cross(c - b, p - b) >= 0 &&
         Vec2::Cross(a - c, p - c) >= 0;
}

}  // namespace

std::vector<std::uint32_t> TriangulatePolygon(std::span<const Vec2> polygon) {
  std::vector<std::uint32_t> triangles;
  if (polygon.size() < 3) {
    Log::Warn("TriangulatePolygon: needs at least 3 points, got ", polygon.size());
    return triangles;
  }
  // Work counter-clockwise so a convex corner always has a positive cross product.
  std::vector<std::uint32_t> remaining(polygon.size());
  for (std::size_t i = 0; i < polygon.size(); ++i) remaining[i] = static_cast<std::uint32_t>(i);
  if (SignedArea(polygon) < 0) std::reverse(remaining.begin(), remaining.end());

  // n points give at most n - 2 triangles, so a square reserves 6 indices; dropped straight points
  // make it fewer.
  triangles.reserve((polygon.size() - 2) * 3);
  while (remaining.size() > 3) {
    const std::size_t n = remaining.size();
    bool clipped = false;
    std::size_t collinear = n;
    for (std::size_t i = 0; i < n && !clipped; ++i) {
      // Adding n before taking 1 keeps the unsigned index from wrapping when i is 0.
      std::uint32_t ip = remaining[(i + n - 1) % n], ic = remaining[i], in = remaining[(i + 1) % n];
      Vec2 a = polygon[ip], b = polygon[ic], c = polygon[in];
      float turn = Vec2::Cross(b - a, c - b);
      if (std::fabs(turn) <= kCollinearEpsilon) {
        // Only remembered here; it is dropped if the whole pass finds no corner to cut.
        collinear = i;
        continue;
      }
      if (turn < 0) continue;  // reflex corner
      bool blocked = false;
      for (std::uint32_t other : remaining) {
        if (other == ip || other == ic || other == in) continue;
        Vec2 p = polygon[other];
        // InTriangle counts the border as inside, so a second point at the same place as a corner
        // would block this ear.
        if (p == a || p == b || p == c) continue;  // a repeated point of the outline
        if (InTriangle(p, a, b, c)) {
          blocked = true;
          break;
        }
      }
      if (blocked) continue;
      triangles.insert(triangles.end(), {ip, ic, in});
      // For a square 0, 1, 2, 3 the first pass cuts corner 0 as {3, 0, 1}, leaving 1, 2, 3 for the
      // last triangle.
      remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    if (clipped) continue;
    if (collinear < n) {
      // A point on a straight edge makes no triangle; dropping it keeps the outline the same.
      remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(collinear));
      // Each pass removes one point or returns, so the loop must end.
      continue;
    }
    Log::Warn("TriangulatePolygon: outline is not simple; filling the rest as a fan");
    // Five points left give three triangles, all sharing the first point.
    for (std::size_t i = 1; i + 1 < remaining.size(); ++i) {
      triangles.insert(triangles.end(), {remaining[0], remaining[i], remaining[i + 1]});
    }
    return triangles;
  }
  // The last three points may lie on one line; a completely flat outline therefore returns no
  // triangles.
  if (std::fabs(Vec2::Cross(polygon[remaining[1]] - polygon[remaining[0]],
                            polygon[remaining[2]] - polygon[remaining[1]])) > kCollinearEpsilon) {
    triangles.insert(triangles.end(), {remaining[0], remaining[1], remaining[2]});
  }
  return triangles;
}

}  // namespace engine
