#pragma once
// The archer's legs stand on the ground while the body above them turns with a throw's aim. A
// dead archer's body is no longer kinematic: its legs go with it.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace game {

class PlantedLegs : public engine::Component {
 public:
  // The body the legs hang from.
  engine::Ref<engine::Rigidbody2D> body;

  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Vec3 rest_offset_;
};

}  // namespace game
