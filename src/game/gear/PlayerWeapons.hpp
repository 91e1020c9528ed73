#pragma once
// The battle's weapon slots: which second weapon the player carries, and the stocks of the
// special arrows in the two extra slots, spent in memory and written back when the battle ends.
#include "engine/core/component.hpp"

namespace game {

class PlayerWeapons : public engine::Component {
 public:
  bool player_have_spear = false;
  bool player_have_shuriken = false;
  bool player_have_axe = false;

  // After a shot: ordinary arrows are unlimited; a special kind loses one arrow, never below 0.
  void SpendArrow(int arrow_id);
  // Writes the stocks of the kinds in slots 1 and 2.
  void SaveWeapons();
};

}  // namespace game
