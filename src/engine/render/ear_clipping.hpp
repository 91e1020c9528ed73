#pragma once
// Triangulation of a simple polygon (convex or concave, either winding) by ear clipping.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

// Returns triples of indices into `polygon`. A self-intersecting outline is logged and filled
// as a fan of what remains, so a bad shape still shows up.
std::vector<std::uint32_t> TriangulatePolygon(std::span<const Vec2> polygon);

}  // namespace engine
