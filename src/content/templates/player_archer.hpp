#pragma once
// The player's archer in the single-player battle: the rig the bow poses, ragdoll parts that
// are kinematic while alive, hit zones, and the weapon controller with its aiming components.
#include <vector>

#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"

namespace content {

struct PlayerArcherSetup {
  std::vector<engine::ObjectTemplate> bullets;
  std::vector<engine::ObjectTemplate> power_bullets;
};

engine::GameObject& BuildPlayerArcher(engine::World& world, const PlayerArcherSetup& setup);

}  // namespace content
