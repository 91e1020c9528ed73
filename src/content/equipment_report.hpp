#pragma once
// The gear's part of the run report's battle section.
#include <nlohmann/json.hpp>

#include "engine/core/world.hpp"

namespace content {

// Adds `player` to `battle`: the archer's hp and max_hp, the helmet it wears (-1 when bare or
// knocked off), its bow, and the aiming tips' trajectory_points and red_lines.
void AddEquipmentReport(engine::World& world, nlohmann::json& battle);

}  // namespace content
