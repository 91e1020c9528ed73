#pragma once
// The bonus box's way across the sky: it sinks in, drifts along bobbing like a balloon, rises
// out of sight and is gone. On game time, so it waits while the battle is paused.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace game {

class BonusBoxFlight : public engine::Component {
 public:
  engine::Vec2 enter_from, drift_from, drift_to, leave_to;
  float enter_time = 1, drift_time = 1, leave_time = 1;
  float bob = 0, bob_period = 1;  // height and period of the bobbing while it drifts

  void Start() override;
  void Update() override;
  // Where the box is t seconds after it came.
  engine::Vec2 PositionAt(float t) const;
  float Duration() const { return enter_time + drift_time + leave_time; }

 private:
  engine::Vec2 DriftPoint(float t) const;
  void Place();

  float elapsed_ = 0;
};

}  // namespace game
