#pragma once
// The handler on one weapon-slot button: asks the battle's selection for the button's arrow kind.
#include "engine/core/component.hpp"

namespace game {

class SwitchWeapon : public engine::Component {
 public:
  // The arrow kind the button selects; slot 0's is 0, slots 1 and 2 get theirs from the slots.
  int weapon_id = 0;
  int slot_id = 0;

  void ChangehWeapon();
};

}  // namespace game
