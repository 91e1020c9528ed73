#pragma once
// Axis-aligned rectangle given by its corners; in pixels it is y-down like the screen.
#include <algorithm>

#include "engine/core/math.hpp"

namespace engine {

struct Rect {
  Vec2 min, max;
  constexpr float Width() const { return max.x - min.x; }
  constexpr float Height() const { return max.y - min.y; }
  constexpr bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  // Grows to take in p; an empty rect (min > max) becomes the point itself.
  void Include(Vec2 p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  static constexpr Rect Empty() { return {{1e30f, 1e30f}, {-1e30f, -1e30f}}; }
  constexpr bool IsEmpty() const { return min.x > max.x || min.y > max.y; }
};

}  // namespace engine
