#pragma once
// The run report's game sections: the statistics counters and the battle's state.
#include <nlohmann/json.hpp>

#include "engine/core/world.hpp"

namespace content {

nlohmann::json StatisticsReport(engine::World& world);
nlohmann::json BattleReport(engine::World& world);

}  // namespace content
