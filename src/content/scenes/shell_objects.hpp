#pragma once
#include "engine/core/world.hpp"

namespace content {

// The music object a scene holds; the first one made keeps playing across scene loads.
void AddBackgroundMusic(engine::World& world);
// The inventory loader; every scene a run can open first holds one, and only the first loads.
void AddInventoryLoader(engine::World& world);

}  // namespace content
