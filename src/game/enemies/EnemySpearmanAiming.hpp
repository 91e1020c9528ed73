#pragma once
// A spearman's aim and throw. Throwing comes with the spearman; what health and death need from
// it is already here.
#include "engine/core/component.hpp"

namespace game {

class EnemySpearmanAiming : public engine::Component {
 public:
  bool is_frozen = false;
  bool is_dead = false;

  void Freeze() { is_frozen = true; }
  void UnFreeze() { is_frozen = false; }
  void KillEnemy() { is_dead = true; }
};

}  // namespace game
