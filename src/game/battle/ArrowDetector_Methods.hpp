#pragma once
// Trajectory prediction used to see an arrow coming.
#include "engine/core/math.hpp"

namespace game {

class ArrowDetector_Methods {
 public:
  // Position after t seconds; the extra 2.3 on gravity makes the guess fall short on purpose.
  static engine::Vec2 GetPos(engine::Vec2 pos0, engine::Vec2 vel0, float t);
  static engine::Vec3 GetDir(engine::Vec2 pos0, engine::Vec2 vel0, float t);
  // Whether segment p1-p2 crosses p3-p4, ends included (Antonio's test, Graphics Gems III).
  static bool LineSegmentIntersection(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, engine::Vec2 p4);
};

}  // namespace game
