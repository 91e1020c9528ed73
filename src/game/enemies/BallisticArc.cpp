/*
 * Works out the angle and signed speed for a throw that must pass through a given point.
 */
#include "game/enemies/BallisticArc.hpp"

#include <cmath>

namespace game {
namespace {
constexpr float kBallisticArcGravity = 9.81f;
}  // namespace

float BallisticArc::LineElevation(engine::Vec2 from, engine::Vec2 target) {
  return std::asin((from - target).Normalized().y) * engine::kRad2Deg;
}

float BallisticArc::LaunchSpeed(engine::Vec2 from, engine::Vec2 target, float angle) {
  const float dx = target.x - from.x;
  const float rad = angle * engine::kDeg2Rad;
  // The line at this angle must pass above the target, or the root has no usable value. From (10,
  // 0) to (0, 0) at -45 degrees: 10 units of drop, about 1.43 s, speed about -9.9.
  const float flight_time = std::sqrt(2 * (from.y + dx * std::tan(rad) - target.y) / kBallisticArcGravity);
  return dx / flight_time / std::cos(rad);
}

}  // namespace game
