#pragma once
// Splits a simple polygon into convex pieces of at most max_vertices corners (Box2D polygons
// are convex and small). A convex input that fits comes back whole.
#include <span>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

std::vector<std::vector<Vec2>> ConvexPieces(std::span<const Vec2> polygon, int max_vertices);

}  // namespace engine
