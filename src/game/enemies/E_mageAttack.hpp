#pragma once
// A mage's attack and defences. Shielding and teleporting come with the mage.
#include "engine/core/component.hpp"

namespace game {

class E_mageAttack : public engine::Component {
 public:
  bool is_dead = false;

  void UseShield() {}
  void UseTeleport() {}
  void KillEnemy() { is_dead = true; }
};

}  // namespace game
