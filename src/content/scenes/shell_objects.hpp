#pragma once
#include "engine/core/world.hpp"

namespace content {

// The music object a scene holds; the first one made keeps playing across scene loads.
void AddBackgroundMusic(engine::World& world);

}  // namespace content
