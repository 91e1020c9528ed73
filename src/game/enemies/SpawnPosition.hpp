#pragma once
// Where the next enemy stands. The values are shared by every spawn call and carry over from
// one battle to the next within a run.
#include "engine/core/math.hpp"

namespace game {

class SpawnPosition {
 public:
  static inline float min_x_pos = 0, max_x_pos = 18, min_y_pos = -12, max_y_pos = 6;
  static inline engine::Vec2 spawn_pos;
  static inline engine::Vec2 previous_pos;

  // Narrow screens (width / height at most 1.37) keep enemies further in.
  static void Init(float screen_aspect);
  static engine::Vec2 GetFirstSpawnPos();
  static engine::Vec2 GetSpawnPos(bool is_overlap, bool is_spawn_mage);
  static engine::Vec2 GetTeleportPosForMage(engine::Vec2 mage_pos);
};

}  // namespace game
