#pragma once
// The aim the computer throwers share: a random launch angle above the line to the target, the
// launch speed that carries a projectile there under gravity, and the speed error each shot's
// accuracy value allows.
#include "engine/core/math.hpp"

namespace game {

// The enemy projectiles' mass is 195 times the physics step, so this push per unit of speed
// leaves at that speed.
inline constexpr float kEnemyPushPerSpeed = 195.0f;

struct EnemyAim {
  float angle = 0;     // degrees; with the target on the left, negative angles point up-left
  float power = 0;     // signed launch speed, negative toward a target on the left
  float distance = 0;  // the archer's draw, min(power / 6, 6)
};

EnemyAim SolveEnemyAim(engine::Vec2 shooter, engine::Vec2 target);

// Half-width of the uniform speed error for a shot with this accuracy value.
float PowerErrorBand(float time_between_shots);

}  // namespace game
