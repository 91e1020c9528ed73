#pragma once
// The start-up scene: a short pause on the title screen, then the main menu. The pause runs on
// real time, so a paused game (time scale 0) still reaches the menu.
#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"

namespace game {

class Init_Controller : public engine::Component {
 public:
  static constexpr float kPauseSeconds = 3.0f;

  void Awake() override;
  void Start() override;

 private:
  engine::Routine OpenMainMenu();
};

}  // namespace game
