#pragma once
// The run report's game sections: the statistics counters, the battle's state and the blasts
// gone off in the run.
#include <nlohmann/json.hpp>

#include "engine/core/world.hpp"

namespace content {

nlohmann::json StatisticsReport(engine::World& world);
nlohmann::json BattleReport(engine::World& world);
// Blasts by kind ("plain", "black_hole", "fire", "ice", "poison") since the program started.
nlohmann::json ExplosionsReport(engine::World& world);

}  // namespace content
