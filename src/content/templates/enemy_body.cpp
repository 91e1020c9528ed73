/*
 * Connects a finished archer rig to the components that decide its health and death.
 * AddEnemyPlatform comes first and returns the platform that LinkEnemyBody then needs. After both
 * calls E_hp knows the body, and E_dead knows the platform, the loose parts and their hinges.
 */
#include "content/templates/enemy_body.hpp"

#include "content/art/enemy_art.hpp"
#include "content/tuning/enemy_tuning.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/layers.hpp"
#include "game/battle/E_criticalPoint.hpp"
#include "game/battle/E_dead.hpp"
#include "game/battle/E_hp.hpp"
#include "game/enemies/EnemyDestroyer.hpp"
#include "game/enemies/EnemyPlatform.hpp"

namespace content {
namespace {
// Drawn behind the ground strip (order -5), so an enemy on the ground stands on the ground.
constexpr int kPlatformOrder = -6;
}  // namespace

game::EnemyPlatform& AddEnemyPlatform(RigBuilder& rig, engine::GameObject& root,
                                      game::E_dead& dead) {
  engine::GameObject& platform = rig.Node("platform", root, {0, 0, 0});
  platform.tag = "Ground";
  platform.layer = engine::Layers::NameToLayer("Ground");
  rig.Sprite(platform, art::Platform(), kPlatformOrder);
  auto& plank = platform.AddComponent<engine::BoxCollider2D>();
  // The plank is 0.4 thick and its centre sits 0.2 below the root, so its top lies exactly at y 0,
  // where the feet stand. Change the thickness and the offset together.
  plank.SetSize({2.6f, 0.4f});
  plank.SetOffset({0, -0.2f});
  auto& enemy_platform = platform.AddComponent<game::EnemyPlatform>();
  enemy_platform.e_dead = &dead;
  dead.enemy_platform = &enemy_platform;
  return enemy_platform;
}

void LinkEnemyBody(RigBuilder& rig, const ArcherRig& r, game::E_hp& hp, game::E_dead& dead,
                   game::EnemyPlatform& platform) {
  // Each zone passes hits to the same E_hp with its own multiplier; both arms share one.
  rig.HitZone<game::E_criticalPoint>(*r.body, hp, tuning::kEnemyBodyMultiplier);
  rig.HitZone<game::E_criticalPoint>(*r.head, hp, tuning::kEnemyHeadMultiplier);
  rig.HitZone<game::E_criticalPoint>(*r.r_arm_part, hp, tuning::kEnemyArmMultiplier);
  rig.HitZone<game::E_criticalPoint>(*r.l_arm_part, hp, tuning::kEnemyArmMultiplier);
  r.body->AddComponent<game::EnemyDestroyer>().enemy_platform = &platform;
  dead.body_rgd = r.body_rgd;
  // Assignment replaces the whole list, so extra ragdoll parts must be appended after this call or
  // they are lost.
  dead.rgd_bodies = {r.body_rgd, r.head_rgd, r.r_arm_rgd, r.l_arm_rgd};
  dead.hinge_joins = {r.neck, r.elbow, r.wrist};
  hp.body_trs = r.body;
}

}  // namespace content
