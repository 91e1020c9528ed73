/*
 * Maps progress t to an eased value along the curve chosen by the enum; t is used as given,
 * without clamping.
 */
#include "engine/core/easing.hpp"

namespace engine {
namespace {
// Penner's overshoot for the Back curves (about 10 % past the end).
constexpr float kBackOvershoot = 1.70158f;

// Four parabolas that meet at height 1. At t = 1/2.75 the first gives 7.5625 / 7.5625 = 1, and the
// second gives 0.25 + 0.75 = 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
}  // namespace

float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::kLinear: return t;
    case Ease::kOutBounce: return OutBounce(t);
    // The out curve turned around in both time and value: at t = 0 this is 1 - OutBounce(1) = 0.
    case Ease::kInBounce: return 1 - OutBounce(1 - t);
    case Ease::kInBack: return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case Ease::kOutBack: {
      const float u = t - 1;
      return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
    }
  }
  return t;
}

}  // namespace engine
