#pragma once
#include "engine/core/world.hpp"

namespace content {

// The aiming help of a battle: the trajectory dots (white, or red dashes turned along the path),
// the guide line and its two end markers.
void AddAimTips(engine::World& world);

}  // namespace content
