#include "game/enemies/EnemyAim.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/random.hpp"
#include "game/state/GlobalVariables.hpp"

namespace game {
namespace {
constexpr float kGravity = 9.81f;
constexpr float kHighestAngle = -60.0f;
constexpr float kMargin = 5.0f, kMarginForLosingPlayer = 15.0f;
constexpr int kLosingPlayerDeaths = 2;
constexpr float kPowerPerDraw = 6.0f, kMaxDraw = 6.0f;
}  // namespace

EnemyAim SolveEnemyAim(engine::Vec2 s, engine::Vec2 t) {
  const engine::Vec2 u = (s - t).Normalized();
  // Elevation of the straight line to the target.
  const float line = std::asin(u.y) * engine::kRad2Deg;
  const float margin = GlobalVariables::deaths_from_first_enemy_count < kLosingPlayerDeaths ? kMargin
                                                                                           : kMarginForLosingPlayer;
  EnemyAim aim;
  aim.angle = engine::Random::Range(kHighestAngle, line - margin);
  const float dx = t.x - s.x;
  const float rad = aim.angle * engine::kDeg2Rad;
  const float flight_time = std::sqrt(2 * (s.y + dx * std::tan(rad) - t.y) / kGravity);
  aim.power = dx / flight_time / std::cos(rad);
  // Negative with the negative power: the archer's pose formulas expect it so.
  aim.distance = std::min(aim.power / kPowerPerDraw, kMaxDraw);
  return aim;
}

float PowerErrorBand(float time_between_shots) {
  if (time_between_shots <= 1.5f) return 4.0f;
  if (time_between_shots <= 2.0f) return 3.5f;
  if (time_between_shots <= 3.0f) return 2.5f;
  return 4.0f;
}

}  // namespace game
