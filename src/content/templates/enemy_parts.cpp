/*
 * Supplies the building blocks for an enemy on foot, to be combined by the template that owns the
 * root. BuildEnemyBody makes the rig and wires it to health and death in one step, while the
 * platform and the helmet are separate, optional additions. The caller must already have put E_hp
 * and E_dead on the root, because these functions only fill in their fields.
 */
#include "content/templates/enemy_parts.hpp"

#include "content/art/enemy_art.hpp"
#include "content/templates/helmet_templates.hpp"
#include "content/tuning/enemy_tuning.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/layers.hpp"
#include "game/battle/E_bodyDamageEffects.hpp"
#include "game/battle/E_criticalPoint.hpp"
#include "game/gear/HelmetController.hpp"

namespace content {
namespace {
using engine::GameObject;

constexpr engine::Vec3 kHelmetOnHead{0, 0.3f, 0};
// Drawn behind the ground strip (order -5), so an archer on the ground stands on the ground.
constexpr int kPlatformOrder = -6;
}  // namespace

// Returns the rig by value; its pointers refer to parts living in the world, so callers can go on
// attaching gear to the head or the arms.
ArcherRig BuildEnemyBody(RigBuilder& rig, GameObject& root, game::E_hp& hp, game::E_dead& dead,
                         const art::Outfit& outfit, BodyKind looks, bool with_bow) {
  ArcherRigStyle style{outfit, /*faces_left=*/true, "Enemy", "e_arms", engine::Layers::NameToLayer("Enemy"),
                       "EnemyPieces"};
  // Must be set before the rig is built, since the style is read there.
  style.with_bow = with_bow;
  const ArcherRig r = BuildArcherRig(rig, root, style);
  rig.HitZone<game::E_criticalPoint>(*r.body, hp, tuning::kEnemyBodyMultiplier);
  rig.HitZone<game::E_criticalPoint>(*r.head, hp, tuning::kEnemyHeadMultiplier);
  rig.HitZone<game::E_criticalPoint>(*r.r_arm_part, hp, tuning::kEnemyArmMultiplier);
  rig.HitZone<game::E_criticalPoint>(*r.l_arm_part, hp, tuning::kEnemyArmMultiplier);
  dead.body_rgd = r.body_rgd;
  // Overwrites the list with the four upper parts. The legs are not among them, so a caller that
  // wants them to fall adds them afterwards.
  dead.rgd_bodies = {r.body_rgd, r.head_rgd, r.r_arm_rgd, r.l_arm_rgd};
  dead.hinge_joins = {r.neck, r.elbow, r.wrist};
  hp.body_trs = r.body;
  // The looks select the sprite set and the rig supplies the renderers it applies to, so this has
  // to follow BuildArcherRig.
  hp.body_sprites = BodySprites(looks, ArcherBodyRenderers(root));
  root.AddComponent<game::E_bodyDamageEffects>();
  return r;
}

// Gives only the plank, with no tie to the enemy's death; AddEnemyPlatform adds that tie.
GameObject& AddPlatform(RigBuilder& rig, GameObject& root) {
  GameObject& platform = rig.Node("platform", root, {0, 0, 0});
  platform.tag = "Ground";
  platform.layer = engine::Layers::NameToLayer("Ground");
  rig.Sprite(platform, art::Platform(), kPlatformOrder);
  auto& plank = platform.AddComponent<engine::BoxCollider2D>();
  plank.SetSize({2.6f, 0.4f});
  // Half the 0.4 thickness, downwards: the plank fills y from -0.4 to 0 and its upper face meets
  // the feet.
  plank.SetOffset({0, -0.2f});
  return platform;
}

game::EnemyPlatform& AddEnemyPlatform(RigBuilder& rig, GameObject& root, game::E_dead& dead) {
  GameObject& platform = AddPlatform(rig, root);
  auto& enemy_platform = platform.AddComponent<game::EnemyPlatform>();
  // The link goes both ways, so the platform can ask about its enemy and the death component can
  // reach the platform.
  enemy_platform.e_dead = &dead;
  dead.enemy_platform = &enemy_platform;
  return enemy_platform;
}

void AddEnemyHelmet(RigBuilder& rig, GameObject& head, int level, game::E_dead& dead) {
  GameObject& hat = rig.Node("helmet", head, kHelmetOnHead);
  // Levels other than 1 and 2 take the toughest count, so the caller keeps the level within 1 to 3
  // and skips the call for a bare head.
  const int hits = level == 1 ? tuning::kHelmetHits : level == 2 ? tuning::kHelmet2Hits : tuning::kHelmet3Hits;
  dead.helmet = &MakeHelmet(rig.world(), hat, {art::Helmet(level), hits, 0, {0, 0.2f}, 0.72f, "EnemyPieces"});
}

}  // namespace content
