/*
 * Handles the back key in two steps, with exit_bool remembering between frames that the exit
 * question is open.
 */
#include "game/shell/ExitScript2.hpp"

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/services/services.hpp"

namespace game {
namespace {
void Show(const engine::Ref<engine::GameObject>& panel, bool shown) {
  if (panel) panel->SetActive(shown);
}
}  // namespace

void ExitScript2::Update() {
  if (!world().System<engine::Input>().backKeyPressed()) return;
  // The flag is set at the end of Update, so the press that opens the question cannot also quit.
  if (exit_bool) {
    world().System<engine::Services>().device().Quit();
    return;
  }
  for (const auto* panel : {&PlayPanel, &InfoPanel, &SettingsPanel, &Privacy_preferences, &StatisticPanel}) {
    Show(*panel, false);
  }
  Show(ExitPanel, true);
  exit_bool = true;
}

}  // namespace game
