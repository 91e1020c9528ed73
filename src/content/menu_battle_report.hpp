#pragma once
// The run report's menu_battle section: the light archers, kills, spawns, the projectiles in
// the air or stuck, and what the player's menu archer holds.
#include <nlohmann/json.hpp>

#include "engine/core/world.hpp"

namespace content {

nlohmann::json MenuBattleReport(engine::World& world);

}  // namespace content
