/*
 * Stateless helpers that extrapolate a flight path in closed form and test whether two segments
 * cross.
 */
#include "game/battle/ArrowDetector_Methods.hpp"

namespace game {
namespace {
constexpr float kArrowDetectorMethodsGravity = 9.81f;
constexpr float kPredictionGravityFactor = 2.3f;
constexpr float kDirectionStep = 0.01f;
}  // namespace

engine::Vec2 ArrowDetector_Methods::GetPos(engine::Vec2 pos0, engine::Vec2 vel0, float t) {
  return pos0 + vel0 * t + engine::Vec2{0, -kArrowDetectorMethodsGravity * kPredictionGravityFactor * t * t};
}

engine::Vec3 ArrowDetector_Methods::GetDir(engine::Vec2 pos0, engine::Vec2 vel0, float t) {
  // Backward difference: the direction is the chord over the last 0.01 s, so t = 0 looks slightly
  // before launch.
  const engine::Vec2 d = (GetPos(pos0, vel0, t) - GetPos(pos0, vel0, t - kDirectionStep)).Normalized();
  return {d.x, d.y, 0};
}

bool ArrowDetector_Methods::LineSegmentIntersection(engine::Vec2 p1, engine::Vec2 p2,
                                                    engine::Vec2 p3, engine::Vec2 p4) {
  const engine::Vec2 a = p2 - p1, b = p3 - p4, c = p1 - p3;
  const float d = a.y * b.x - a.x * b.y;
  // Parallel segments end here, so two that overlap on one line also count as not crossing.
  if (d == 0) return false;
  const float alpha = b.y * c.x - b.x * c.y;
  const float beta = a.x * c.y - a.y * c.x;
  // Comparing with d instead of dividing by it keeps the test exact at the ends, but the range
  // flips with d's sign.
  if (d > 0) return alpha >= 0 && alpha <= d && beta >= 0 && beta <= d;
  return alpha <= 0 && alpha >= d && beta <= 0 && beta >= d;
}

}  // namespace game
