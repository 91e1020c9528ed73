#pragma once
#include "engine/core/world.hpp"

namespace content {

// The title screen shown for the start-up pause, before the main menu.
void BuildInitScene(engine::World& world);

}  // namespace content
