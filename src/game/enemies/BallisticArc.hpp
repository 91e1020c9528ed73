#pragma once
// The enemies' aimed throws: the elevation of the straight line to the target, and the launch
// speed that carries a projectile from `from` through `target` at a chosen angle under gravity.
// Negative angles point up and to the left, so against a player on the left the speed is negative.
#include "engine/core/math.hpp"

namespace game {

struct BallisticArc {
  // Degrees: asin of the y component of the unit vector from the target to `from`.
  static float LineElevation(engine::Vec2 from, engine::Vec2 target);
  // t = sqrt(2 (from.y + dx tan(angle) - target.y) / g), speed = dx / t / cos(angle).
  static float LaunchSpeed(engine::Vec2 from, engine::Vec2 target, float angle);
};

}  // namespace game
