#pragma once
// Removes a one-shot effect once its particle system has finished.
#include "engine/core/component.hpp"

namespace game {

class ParticleController : public engine::Component {
 public:
  void FixedUpdate() override;
};

}  // namespace game
