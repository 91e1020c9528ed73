#pragma once
#include <string>

#include "engine/core/world.hpp"

namespace content {

// The main menu ("level0"): play, settings, statistics, free coins, the outside links, sharing,
// privacy and the exit question over the chosen background picture; it fetches the remote
// switches from `switches_url` (none when empty).
void BuildLevel0(engine::World& world, const std::string& switches_url);

}  // namespace content
