#pragma once
// The enemy archers: the rig EnemyAimingD poses, facing the player on the left, standing on its
// platform, with ragdoll parts kinematic while alive, hit zones, and an apple or a helmet.
#include "engine/core/resources.hpp"

namespace content {

struct EnemyArcherTemplates {
  engine::ObjectTemplate archer, archer_with_apple, archer_with_helmet, archer_with_helmet_2, archer_with_helmet_3;
};

EnemyArcherTemplates BuildEnemyArcherTemplates();

}  // namespace content
