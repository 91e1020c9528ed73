#pragma once
// The enemies' part of the run report's battle section.
#include <nlohmann/json.hpp>

#include "engine/core/world.hpp"

namespace content {

// Adds spawned_enemy_count, enemies_alive, the enemies and the player's health to `battle`.
void AddEnemyWavesReport(engine::World& world, nlohmann::json& battle);

}  // namespace content
