#pragma once
#include "engine/core/world.hpp"

namespace content {

// The main menu ("level0"): play, settings, statistics, free coins and the exit question over the
// chosen background picture.
void BuildLevel0(engine::World& world);

}  // namespace content
