#pragma once
// The run report's weapons section: the battle's selection, the weapon in hand and the slots.
#include <nlohmann/json.hpp>

#include "engine/core/world.hpp"

namespace content {

nlohmann::json WeaponsReport(engine::World& world);

}  // namespace content
