/*
 * Draws a random launch angle, derives the launch speed and the bow's draw from it, and maps an
 * accuracy value to a speed error that callers apply themselves.
 */
#include "game/enemies/EnemyAim.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/random.hpp"
#include "game/enemies/BallisticArc.hpp"
#include "game/state/GlobalVariables.hpp"

namespace game {
namespace {
constexpr float kEnemyAimHighestAngle = -60.0f;
constexpr float kEnemyAimMargin = 5.0f, kMarginForLosingPlayer = 15.0f;
constexpr int kEnemyAimLosingPlayerDeaths = 2;
constexpr float kEnemyAimPowerPerDraw = 6.0f, kEnemyAimMaxDraw = 6.0f;
}  // namespace

EnemyAim SolveEnemyAim(engine::Vec2 s, engine::Vec2 t) {
  const float line = BallisticArc::LineElevation(s, t);
  // Two or more deaths widen the margin from 5 to 15: with a line at -4 the range shrinks from
  // -60..-9 to -60..-19, so the flattest shots drop out.
  const float margin = GlobalVariables::deaths_from_first_enemy_count < kEnemyAimLosingPlayerDeaths ? kEnemyAimMargin
                                                                                           : kMarginForLosingPlayer;
  EnemyAim aim;
  aim.angle = engine::Random::Range(kEnemyAimHighestAngle, line - margin);
  aim.power = BallisticArc::LaunchSpeed(s, t, aim.angle);
  // Negative with the negative power: the archer's pose formulas expect it so.
  aim.distance = std::min(aim.power / kEnemyAimPowerPerDraw, kEnemyAimMaxDraw);
  return aim;
}

// The limits are inclusive, so 2.0 gives 3.5; values above 3.0 go back to 4.
float PowerErrorBand(float time_between_shots) {
  if (time_between_shots <= 1.5f) return 4.0f;
  if (time_between_shots <= 2.0f) return 3.5f;
  if (time_between_shots <= 3.0f) return 2.5f;
  return 4.0f;
}

}  // namespace game
