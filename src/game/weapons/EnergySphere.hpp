#pragma once
// A sphere of light a blast leaves behind; it removes itself `life_time` seconds after it starts.
#include "engine/core/component.hpp"

namespace game {

class EnergySphere : public engine::Component {
 public:
  float life_time = 1;

  void Start() override;
};

}  // namespace game
