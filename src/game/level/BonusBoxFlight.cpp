/*
 * Moves the box along a path worked out afresh from the elapsed time each frame, so no error
 * builds up, and destroys it when the three stages are over.
 */
#include "game/level/BonusBoxFlight.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/world.hpp"

namespace game {
namespace {
// Slowing into the drift and speeding up out of it, as a balloon caught by the wind.
float EaseOut(float u) { return 1 - (1 - u) * (1 - u); }
float EaseIn(float u) { return u * u; }
// A stage of no length counts as finished, which also avoids dividing by zero.
float Part(float t, float length) { return length > 0 ? std::clamp(t / length, 0.0f, 1.0f) : 1.0f; }
}  // namespace

void BonusBoxFlight::Start() { Place(); }

void BonusBoxFlight::Update() {
  elapsed_ += time().deltaTime;
  if (elapsed_ >= Duration()) {
    world().Destroy(&gameObject());
    return;
  }
  Place();
}

void BonusBoxFlight::Place() { transform().SetPosition({PositionAt(elapsed_), transform().position().z}); }

engine::Vec2 BonusBoxFlight::DriftPoint(float t) const {
  const engine::Vec2 along = engine::Vec2::Lerp(drift_from, drift_to, Part(t, drift_time));
  const float phase = bob_period > 0 ? 2 * engine::kPi * t / bob_period : 0;
  return {along.x, along.y + bob * std::sin(phase)};
}

engine::Vec2 BonusBoxFlight::PositionAt(float t) const {
  if (t < enter_time) return engine::Vec2::Lerp(enter_from, drift_from, EaseOut(Part(t, enter_time)));
  t -= enter_time;
  if (t < drift_time) return DriftPoint(t);
  // Leaves from where the bobbing ended, which need not be drift_to, so the box does not jump.
  // With stages of 1 s, t = 2.5 gives EaseIn(0.5) = 0.25, a quarter of the way out.
  return engine::Vec2::Lerp(DriftPoint(drift_time), leave_to, EaseIn(Part(t - drift_time, leave_time)));
}

}  // namespace game
