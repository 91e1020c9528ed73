#pragma once
// The run report's level section: score, best score, coins earned and credited, the continue and
// the pause of the battle that is open (empty outside a battle).
#include <nlohmann/json.hpp>

#include "engine/core/world.hpp"

namespace content {

nlohmann::json LevelReport(engine::World& world);

}  // namespace content
