#pragma once
// The battle's protective skill for the report: "skill" in the "battle" section.
#include <nlohmann/json.hpp>

#include "engine/core/world.hpp"

namespace content {

void AddSkillReport(engine::World& world, nlohmann::json& battle);

}  // namespace content
