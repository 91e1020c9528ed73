#include "game/enemies/SpawnPosition.hpp"

#include <algorithm>

#include "engine/core/random.hpp"

namespace game {
namespace {
using engine::Random;
constexpr float kNarrowScreenAspect = 1.37f;
constexpr float kNarrowMaxX = 15.0f;
constexpr float kGroundY = -9.74f;
constexpr float kMageMinX = 6.0f;
constexpr float kOverlapMinY = -12.0f, kApartMinY = -5.0f;
// Neighbouring enemies stand at least this far apart.
constexpr float kGap = 3.0f;
constexpr float kTeleportJump = 6.0f;
}  // namespace

void SpawnPosition::Init(float screen_aspect) {
  min_x_pos = 0;
  max_x_pos = screen_aspect <= kNarrowScreenAspect ? kNarrowMaxX : 18;
  min_y_pos = -12;
  max_y_pos = 6;
  previous_pos = spawn_pos;
}

engine::Vec2 SpawnPosition::GetFirstSpawnPos() { return {max_x_pos, kGroundY}; }

engine::Vec2 SpawnPosition::GetSpawnPos(bool is_overlap, bool is_spawn_mage) {
  min_x_pos = is_spawn_mage ? kMageMinX : 0;
  float x = 0;
  if (is_overlap) {
    min_y_pos = kOverlapMinY;
    x = Random::Range(min_x_pos, max_x_pos);
  } else {
    min_y_pos = kApartMinY;
    const float p = previous_pos.x;
    // A mage after an enemy near the left edge would otherwise be drawn from left of its limit.
    const float right_from = std::max(p + kGap, min_x_pos);
    if (max_x_pos - (p + kGap) <= kGap) {
      x = Random::Range(min_x_pos, p - kGap);
    } else if ((p - kGap) - min_x_pos <= kGap) {
      x = Random::Range(right_from, max_x_pos);
    } else if (Random::Value() > 0.5f) {
      x = Random::Range(right_from, max_x_pos);
    } else {
      x = Random::Range(min_x_pos, p - kGap);
    }
  }
  const float y = Random::Range(min_y_pos, max_y_pos);
  spawn_pos = {x, y};
  previous_pos = spawn_pos;
  return spawn_pos;
}

engine::Vec2 SpawnPosition::GetTeleportPosForMage(engine::Vec2 mage_pos) {
  // Downwards the jump reaches the lowest height any enemy is placed at: from the current
  // lower bound plus the jump the range would be empty for every mage above y = 0.
  const float y = max_y_pos - mage_pos.y > kTeleportJump ? Random::Range(mage_pos.y + kTeleportJump, max_y_pos)
                                                         : Random::Range(kOverlapMinY, mage_pos.y - kTeleportJump);
  spawn_pos = {mage_pos.x, y};
  previous_pos = spawn_pos;
  return spawn_pos;
}

}  // namespace game
