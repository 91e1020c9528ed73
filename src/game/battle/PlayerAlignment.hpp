#pragma once
// On wide screens, moves the archer in from the screen edge when it is created.
#include "engine/core/component.hpp"

namespace game {

class PlayerAlignment : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace game
