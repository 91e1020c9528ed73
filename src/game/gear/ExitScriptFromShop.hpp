#pragma once
// Leaves the shop for the main menu, by the back key or the shop's back button, and hands the
// back key back to the menu.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace game {

class ExitScriptFromShop : public engine::Component {
 public:
  engine::Ref<engine::GameObject> MainPanel;
  engine::Ref<engine::GameObject> ShopCoins;
  engine::Ref<engine::GameObject> CurrentPanel;
  engine::Ref<engine::GameObject> Weapons_slots_panel;
  // The menu's back-key handler, switched off while the shop is open.
  engine::Ref<engine::Component> exit_script;

  void Update() override;
  void Back();
};

}  // namespace game
