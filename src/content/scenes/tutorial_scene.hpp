#pragma once
#include "engine/core/world.hpp"

namespace content {

// The lesson before the first battle or duel: the battlefield, the player's archer with the
// tutorial's bow, the demonstrating hand, the texts, the Skip button and the Tutorial.
void BuildTutorial(engine::World& world);

}  // namespace content
