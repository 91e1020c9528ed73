#pragma once
// The two-player duel ("TwoPlayers"): two archers on one screen, each with its hearts, its own
// weapon slots and its half of the screen to aim from; bonus hearts between them, the pause
// menu and the end panel.
#include "engine/core/world.hpp"

namespace content {

void BuildTwoPlayers(engine::World& world);

}  // namespace content
