#pragma once
// The run report's duel section: each player's hearts, deaths, life and place (left player
// first) and the result the end panel shows (empty while the duel runs; no section outside a
// duel).
#include <nlohmann/json.hpp>

#include "engine/core/world.hpp"

namespace content {

nlohmann::json DuelReport(engine::World& world);

}  // namespace content
