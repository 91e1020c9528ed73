#pragma once
// The battle's interface around the fighting: score and best score, the coin counter, the weapon
// slots, the pause button and menu, the continue pop-up and the end-of-battle canvas.
#include "content/scenes/battle_services.hpp"
#include "engine/core/world.hpp"
#include "game/level/ContinueButton.hpp"
#include "game/state/SingleGameController_1.hpp"

namespace content {

// Builds the canvases on `services.canvas` and beside it, and links the level's components.
// Returns the continue, whose player template and spawner the scene sets.
game::ContinueButton& AddBattleInterface(engine::World& world, const BattleServices& services,
                                         game::SingleGameController_1& controller);

}  // namespace content
