/*
 * Rebuilds the tail of a mesh so that only the parts inside the given regions remain.
 * ClipToRegions copies the tail out and cuts it off the mesh, then runs ClipPolygon once per
 * half-plane for each triangle and region, and fans what survives back into triangles. Each point
 * carries its region-space position beside its vertex, so planes are tested in one space while
 * position, colour and uv are interpolated with the same t.
 */
#include "engine/ui/fill_clipper.hpp"

namespace engine {

namespace {

struct ClipPoint {
  Vec2 region;  // the position in region space, where the planes are tested
  Vertex vertex;
};

// Adding 0.5 turns the cast's truncation into rounding: from 0 to 255 at t = 0.5 gives 127.5 +
// 0.5, so 128.
std::uint8_t LerpByte(std::uint8_t a, std::uint8_t b, float t) {
  return static_cast<std::uint8_t>(static_cast<float>(a) + (static_cast<float>(b) - a) * t + 0.5f);
}

ClipPoint Between(const ClipPoint& a, const ClipPoint& b, float t) {
  const Rgba8 ca = a.vertex.color, cb = b.vertex.color;
  return {Vec2::Lerp(a.region, b.region, t),
          {Vec2::Lerp(a.vertex.position, b.vertex.position, t),
           {LerpByte(ca.r, cb.r, t), LerpByte(ca.g, cb.g, t), LerpByte(ca.b, cb.b, t),
            LerpByte(ca.a, cb.a, t)},
           Vec2::Lerp(a.vertex.uv, b.vertex.uv, t)}};
}

// One Sutherland-Hodgman pass.
std::vector<ClipPoint> ClipPolygon(const std::vector<ClipPoint>& polygon, const HalfPlane& plane) {
  std::vector<ClipPoint> out;
  const size_t n = polygon.size();
  for (size_t i = 0; i < n; ++i) {
    const ClipPoint& current = polygon[i];
    const ClipPoint& next = polygon[(i + 1) % n];
    const float dc = Vec2::Dot(plane.normal, current.region - plane.point);
    const float dn = Vec2::Dot(plane.normal, next.region - plane.point);
    if (dc >= 0) out.push_back(current);
    // A corner exactly on the plane is kept by the line above and adds no cut point here. With dc
    // = 3 and dn = -1 the cut lies at t = 3/4.
    if ((dc < 0 && dn > 0) || (dc > 0 && dn < 0))
      out.push_back(Between(current, next, dc / (dc - dn)));
  }
  return out;
}

}  // namespace

void ClipToRegions(Mesh& mesh, std::uint32_t first_vertex, std::uint32_t first_index,
                   std::span<const ConvexRegion> regions, const Affine2& pixels_to_region) {
  // Copied before the resize, because the loop appends to the same arrays it would be reading.
  const std::vector<Vertex> source(mesh.vertices.begin() + first_vertex, mesh.vertices.end());
  const std::vector<std::uint32_t> triangles(mesh.indices.begin() + first_index,
                                             mesh.indices.end());
  mesh.vertices.resize(first_vertex);
  mesh.indices.resize(first_index);
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    std::vector<ClipPoint> triangle;
    for (size_t k = 0; k < 3; ++k) {
      // Indices count from the start of the mesh but `source` starts at first_vertex, so the
      // tail's triangles must not use earlier vertices.
      const Vertex& v = source[triangles[i + k] - first_vertex];
      triangle.push_back({pixels_to_region.Apply(v.position), v});
    }
    for (const ConvexRegion& region : regions) {
      std::vector<ClipPoint> piece = triangle;
      for (const HalfPlane& plane : region) {
        piece = ClipPolygon(piece, plane);
        if (piece.size() < 3) break;
      }
      if (piece.size() < 3) continue;
      const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
      for (const ClipPoint& p : piece) mesh.vertices.push_back(p.vertex);
      // A convex polygon of n corners fans into n - 2 triangles: a quad gives (0, 1, 2) and (0, 2,
      // 3).
      for (std::uint32_t k = 1; k + 1 < piece.size(); ++k)
        mesh.AddTriangle(first, first + k, first + k + 1);
    }
  }
}

}  // namespace engine
