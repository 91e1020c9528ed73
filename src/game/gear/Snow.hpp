#pragma once
// The snow that falls over the battle while the winter hat (helmet 35) is equipped.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace game {

class Snow : public engine::Component {
 public:
  engine::Ref<engine::GameObject> snow;

  void Start() override;
};

}  // namespace game
