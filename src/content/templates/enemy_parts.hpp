#pragma once
// What every enemy on foot shares: the body rig with its hit zones and ragdoll wired to E_hp and
// E_dead, the platform under an enemy that shoots from a ledge, and a helmet on the head.
#include "content/templates/archer_rig.hpp"
#include "content/templates/body_looks.hpp"
#include "game/battle/E_dead.hpp"
#include "game/battle/E_hp.hpp"
#include "game/enemies/EnemyPlatform.hpp"

namespace content {

// The archer's body in the kind's outfit, facing the player, its zones feeding `hp`.
ArcherRig BuildEnemyBody(RigBuilder& rig, engine::GameObject& root, game::E_hp& hp, game::E_dead& dead,
                         const art::Outfit& outfit, BodyKind looks, bool with_bow);
// The plank under an archer's feet, on the ground layer so that a body falls onto it.
engine::GameObject& AddPlatform(RigBuilder& rig, engine::GameObject& root);
game::EnemyPlatform& AddEnemyPlatform(RigBuilder& rig, engine::GameObject& root, game::E_dead& dead);
// Helmet level 1 to 3.
void AddEnemyHelmet(RigBuilder& rig, engine::GameObject& head, int level, game::E_dead& dead);

}  // namespace content
