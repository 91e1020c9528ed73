/*
 * Projects a forward axis turned by two Euler angles onto the xy plane and returns its direction.
 */
#include "engine/scene/particle_emission_angle.hpp"

#include <cmath>

#include "engine/core/math.hpp"

namespace engine {

float EmissionAngleFromEuler(float x_degrees, float y_degrees) {
  const float x = x_degrees * kDeg2Rad, y = y_degrees * kDeg2Rad;
  const Vec2 side_on{std::cos(x) * std::sin(y), -std::sin(x)};
  // A tolerance is needed because at y = 180 the float sine is tiny but not zero.
  if (side_on.SqrLength() < 1e-12f) return 0;
  return math::AngleDeg(side_on);
}

}  // namespace engine
