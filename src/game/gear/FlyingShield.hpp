#pragma once
// Balls that circle the archer all the time; a use reverses their direction with a burst of
// speed, and the next use waits `reload_time` seconds of real time.
#include "engine/core/component.hpp"

namespace game {

class PlayerSkills;

class FlyingShield : public engine::Component {
 public:
  float rotation_speed = 0;  // degrees per second; the sign is the direction
  float accelerate_rate = 1;
  float accelerate_duraction = 0;
  float reload_time = 0;
  bool is_active = true;  // ready to be used
  // The skill bar its balls report their arrows to; set by the bar.
  engine::Ref<PlayerSkills> player_skills;

  void Update() override;

  void ChangeDirection();
  void AccelerateRotation();

 private:
  engine::Routine EndBurst();
  engine::Routine Reload();
};

}  // namespace game
