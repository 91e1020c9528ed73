#pragma once
// The bonus box of the single-player battle and the spawner that sends it over the field.
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"

namespace content {

engine::ObjectTemplate BonusBoxTemplate();
void AddBonusBoxes(engine::World& world);

}  // namespace content
