#pragma once
// The parts every side-view battle shares: camera, scenery, ground and the play-area bounds.
#include "engine/core/world.hpp"

namespace content {

void AddBattleCamera(engine::World& world);
// The plain sky and the chosen background picture.
void AddScenery(engine::World& world);
void AddGround(engine::World& world);
// Trigger walls around the play area that remove whatever leaves it.
void AddBoundaries(engine::World& world);
// All four: the field every fight is held on.
void AddBattlefield(engine::World& world);

}  // namespace content
