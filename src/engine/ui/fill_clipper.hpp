#pragma once
// Cuts freshly appended triangles down to a partly filled region (bars, cooldown dials), keeping
// colours and texture coordinates continuous along the cut.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/mesh.hpp"

namespace engine {

// Keeps the points p with Dot(normal, p - point) >= 0.
struct HalfPlane {
  Vec2 point;
  Vec2 normal;
};
// The intersection of its half-planes.
using ConvexRegion = std::vector<HalfPlane>;

// Replaces the triangles appended to `mesh` since (first_vertex, first_index) by their parts
// inside any of `regions`, given in the space that `pixels_to_region` maps vertex positions to.
// Regions should not overlap, or the overlap is drawn twice.
void ClipToRegions(Mesh& mesh, std::uint32_t first_vertex, std::uint32_t first_index,
                   std::span<const ConvexRegion> regions, const Affine2& pixels_to_region);

}  // namespace engine
