#pragma once
// The single-player battle's enemies: the spawner with its templates, the removal zone under
// the battlefield, and the scene's status tuning. Call after the player's archer is built. The
// spawner starts as if `already_spawned` enemies had come.
#include "engine/core/world.hpp"

namespace content {

void AddEnemyWaves(engine::World& world, int already_spawned = 0);

}  // namespace content
