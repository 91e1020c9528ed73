#pragma once
// What every enemy built on the archer's body shares: the platform it stands on, which reports
// its removal, and the body's hit zones, ragdoll parts and hinges handed to its health and death.
#include "content/templates/archer_rig.hpp"
#include "engine/core/game_object.hpp"

namespace game {
class E_dead;
class E_hp;
class EnemyPlatform;
}  // namespace game

namespace content {

game::EnemyPlatform& AddEnemyPlatform(RigBuilder& rig, engine::GameObject& root, game::E_dead& dead);

void LinkEnemyBody(RigBuilder& rig, const ArcherRig& r, game::E_hp& hp, game::E_dead& dead,
                   game::EnemyPlatform& platform);

}  // namespace content
