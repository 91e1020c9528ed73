#pragma once
// The chosen background picture behind a battle. Choosing and showing it comes with the settings.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class Background : public engine::Component {
 public:
  static inline engine::Ref<Background> instance;

  void Awake() override { instance = this; }
  void SetBackground() {}
};

}  // namespace game
