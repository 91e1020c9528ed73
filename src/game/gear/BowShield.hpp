#pragma once
// The crescent raised in front of the archer for `life_time` seconds; it takes any number of
// enemy arrows.
#include "engine/physics/polygon_collider2d.hpp"
#include "game/gear/FlashingShield.hpp"

namespace game {

class PlayerSkills;

class BowShield : public FlashingShield {
 public:
  float life_time = 0;
  bool is_active = false;
  bool is_player_shield = false;
  engine::Ref<PlayerSkills> playe_skills;

  void Awake() override;

  void MakeReflecting();
  void Activate();
  void Deactivate();

 protected:
  void ArrowTaken(bool reflected) override;
};

}  // namespace game
