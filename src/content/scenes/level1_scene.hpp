#pragma once
#include "engine/core/world.hpp"

namespace content {

// The single-player battle, started as if `already_spawned` enemies had come.
void BuildLevel1(engine::World& world, int already_spawned = 0);

}  // namespace content
