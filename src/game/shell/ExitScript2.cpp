/*
 * Handles the back key with exit_bool as its memory: the first press swaps the open panels for the
 * exit question, and the next quits unless ResetExitBool has cleared the flag in between.
 */
#include "game/shell/ExitScript2.hpp"

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/services/services.hpp"

namespace game {
namespace {
void ShowExitPanel(const engine::Ref<engine::GameObject>& panel, bool shown) {
  if (panel) panel->SetActive(shown);
}
}  // namespace

void ExitScript2::Update() {
  if (!world().System<engine::Input>().backKeyPressed()) return;
  if (exit_bool) {
    world().System<engine::Services>().device().Quit();
    return;
  }
  for (const auto* panel : {&PlayPanel, &InfoPanel, &SettingsPanel, &Privacy_preferences, &StatisticPanel}) {
    ShowExitPanel(*panel, false);
  }
  ShowExitPanel(ExitPanel, true);
  exit_bool = true;
}

}  // namespace game
