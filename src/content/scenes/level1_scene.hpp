#pragma once
#include "engine/core/world.hpp"

namespace content {

// The single-player battle.
void BuildLevel1(engine::World& world);

}  // namespace content
