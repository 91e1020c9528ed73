#pragma once
// The battle's interface around the fighting: score and best score, the coin counter, the weapon
// slots, the pause button and menu, the continue pop-up and the end-of-battle canvas.
#include <functional>

#include "content/scenes/battle_services.hpp"
#include "engine/core/world.hpp"
#include "game/level/ContinueButton.hpp"
#include "game/level/PauseGame.hpp"
#include "game/state/SingleGameController_1.hpp"

namespace content {

// Builds the canvases on `services.canvas` and beside it, and links the level's components.
// Returns the continue, whose player template and spawner the scene sets.
game::ContinueButton& AddBattleInterface(engine::World& world, const BattleServices& services,
                                         game::SingleGameController_1& controller);

// A button's press that runs `operation` on the scene's pause menu.
std::function<void()> WithPause(void (game::PauseGame::*operation)());
// The pause button in the top-left corner of `canvas`; returns its group.
engine::GameObject& AddPauseButton(engine::World& world, engine::GameObject& canvas, game::PauseGame& pause);

// What the pause menu's Restart and Main menu buttons do.
struct PauseMenuExits {
  void (game::PauseGame::*restart)() = &game::PauseGame::Reload;
  void (game::PauseGame::*leave)() = &game::PauseGame::Exit;
};
// The pause menu on a canvas of its own: the switches, Resume, Restart and Main menu.
void AddPauseMenu(engine::World& world, game::PauseGame& pause, const PauseMenuExits& exits = {});

}  // namespace content
