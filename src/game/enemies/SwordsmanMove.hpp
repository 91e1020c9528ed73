#pragma once
// A swordsman's walk and attack. Walking and striking come with the swordsman; what health and
// death need from it is already here.
#include "engine/core/component.hpp"

namespace game {

class SwordsmanMove : public engine::Component {
 public:
  bool is_frozen = false;
  bool is_dead = false;

  void Freeze() { is_frozen = true; }
  void UnFreeze() { is_frozen = false; }
  void KillEnemy() { is_dead = true; }
};

}  // namespace game
