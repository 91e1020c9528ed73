#pragma once
// Which second weapon the player carries into this battle. Filled from the inventory by the
// weapon slots; until then the player carries the bow alone.
#include "engine/core/component.hpp"

namespace game {

class PlayerWeapons : public engine::Component {
 public:
  bool player_have_spear = false;
  bool player_have_shuriken = false;
  bool player_have_axe = false;
};

}  // namespace game
