#pragma once
// The phone's back key in the main menu: the first press closes the menu's panels and asks
// whether to leave, the second leaves the game.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace game {

class ExitScript2 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> PlayPanel;
  engine::Ref<engine::GameObject> InfoPanel;
  engine::Ref<engine::GameObject> SettingsPanel;
  engine::Ref<engine::GameObject> Privacy_preferences;
  engine::Ref<engine::GameObject> ExitPanel;
  engine::Ref<engine::GameObject> StatisticPanel;
  // The exit question is showing.
  bool exit_bool = false;

  void Update() override;
  // The exit panel's cancel button.
  void ResetExitBool() { exit_bool = false; }
};

}  // namespace game
