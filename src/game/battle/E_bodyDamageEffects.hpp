#pragma once
// Keeps the list of an enemy's body joints, gathered from its main body when it is created.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/physics/hinge_joint2d.hpp"

namespace game {

class E_dead;

class E_bodyDamageEffects : public engine::Component {
 public:
  engine::Ref<E_dead> e_dead;
  std::vector<engine::Ref<engine::HingeJoint2D>> hinge_joins;

  void Awake() override;
};

}  // namespace game
