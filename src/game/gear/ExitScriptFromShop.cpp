#include "game/gear/ExitScriptFromShop.hpp"

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"

namespace game {
namespace {
void ShowShopExitPanel(const engine::Ref<engine::GameObject>& panel, bool shown) {
  if (panel) panel->SetActive(shown);
}
}  // namespace

void ExitScriptFromShop::Update() {
  auto& input = world().System<engine::Input>();
  if (!input.backKeyPressed()) return;
  // This press is the shop's: the menu's handler, switched on again below, must not also ask
  // whether to leave the game.
  input.TakeBackKey();
  Back();
}

void ExitScriptFromShop::Back() {
  if (exit_script) exit_script->SetEnabled(true);
  ShowShopExitPanel(MainPanel, true);
  ShowShopExitPanel(ShopCoins, false);
  ShowShopExitPanel(Weapons_slots_panel, false);
  ShowShopExitPanel(CurrentPanel, false);
}

}  // namespace game
