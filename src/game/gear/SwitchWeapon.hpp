#pragma once
// The handler on one weapon-slot button: asks its selection for the button's arrow kind.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class CurrentWeapon;

class SwitchWeapon : public engine::Component {
 public:
  // The arrow kind the button selects; slot 0's is 0, slots 1 and 2 get theirs from the slots.
  int weapon_id = 0;
  int slot_id = 0;
  // The selection the button belongs to; the battle's single one when not set (the duel has a
  // panel per player).
  engine::Ref<CurrentWeapon> current_weapon;

  void ChangehWeapon();
};

}  // namespace game
