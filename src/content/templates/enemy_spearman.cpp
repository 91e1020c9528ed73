/*
 * Assembles the spearmen as object templates: a body on a platform, planted legs, a spear in the
 * throwing arm, an animator and the aiming script. The throw is one animation clip shared by the
 * animator, which plays it, and the aiming script, which holds it as its throw animation. The clip
 * carries the event that names the launch, so the moment of release is tied to the arm's pose.
 * BuildSpearman follows a fixed order, as the legs, helmet and spear all attach to parts that
 * BuildEnemyBody returns.
 */
#include "content/templates/enemy_spearman.hpp"

#include "content/art/weapon_art.hpp"
#include "content/templates/enemy_arrow.hpp"
#include "content/templates/enemy_parts.hpp"
#include "content/tuning/enemy_tuning.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "game/enemies/EnemyDestroyer.hpp"
#include "game/enemies/EnemySpearmanAiming.hpp"

namespace content {
namespace {
using engine::AnimationClip;
using engine::GameObject;

// The throwing arm's rotations (arms hang along -y; +x is behind a spearman facing left): ready
// up and back over the shoulder, pulled further back, then over the top and through to the front.
constexpr float kReady = 135, kPulledBack = 115, kOverhead = 200, kThrough = 275;
// Held at the hand so that in the ready pose the spear lies level, pointing at the player.
constexpr engine::Vec3 kSpearInHand{0, -1.2f, 0};
// Cancels the arm's ready angle: 135 for the arm plus 45 for the spear gives 180, which turns the
// spear's +x end to the left.
constexpr float kSpearInHandRotation = 180 - kReady;
constexpr int kSpearOrder = 7;
constexpr engine::Vec2 kEnemySpearmanHips{0, 2.6f};

struct SpearmanKind {
  const char* name;
  int money_reward;
  int helmet_level;
};

// Key times are fractions of two tuning values, so the release time must stay below 0.7 of the
// clip length for the keys to remain in order. The event shares its time with the overhead key,
// and the last key returns to the ready angle so that going back to idle causes no jump.
std::shared_ptr<const AnimationClip> ThrowClip() {
  const float end = tuning::kSpearmanThrowLength, at = tuning::kSpearmanReleaseAt;
  auto clip = std::make_shared<AnimationClip>("throw_spear", end);
  clip->Rotation("body/R_arm", {{0, kReady}, {at * 0.5f, kPulledBack}, {at, kOverhead}, {end * 0.7f, kThrough}, {end, kReady}})
      .Event(at, "LaunchSimpleSpear");
  return clip;
}

// A throw can start from any state through its trigger and falls back to idle when the clip ends.
// Idle holds a single key, the same ready angle at which the throw clip begins and ends.
std::shared_ptr<const engine::AnimatorController> SpearmanAnimator(std::shared_ptr<const AnimationClip> throw_clip) {
  auto controller = std::make_shared<engine::AnimatorController>();
  auto idle = std::make_shared<AnimationClip>("idle", tuning::kSpearmanThrowLength);
  idle->Rotation("body/R_arm", {{0, kReady}});
  controller->AddState("idle", idle);
  controller->AddState("throw_spear", std::move(throw_clip));
  controller->AddAnyStateTransition("throw_spear").OnTrigger("throw_spear");
  controller->AddTransition("throw_spear", "idle").AtEnd();
  return controller;
}

// The body turns with the aim; the legs stay planted and join the ragdoll at the hips.
void PlantLegs(RigBuilder& rig, GameObject& root, const ArcherRig& r, game::E_dead& dead) {
  GameObject& legs = r.legs->gameObject();
  legs.transform().SetParent(&root.transform(), true);
  auto& body = rig.KinematicPart(legs);
  legs.layer = RigBuilder::LoosePiecesLayer();
  auto& core = legs.AddComponent<engine::BoxCollider2D>();
  // The box is 2.6 high and centred at 1.3, so it spans from the legs' origin up to the hips,
  // where the hinge joins them to the body.
  core.SetSize({0.8f, kEnemySpearmanHips.y});
  core.SetOffset({0, kEnemySpearmanHips.y / 2});
  rig.Hinge(legs, *r.body, kEnemySpearmanHips, true);
  // The legs were made kinematic here rather than by the shared body builder, so they are added to
  // the death component's list by hand.
  dead.rgd_bodies.push_back(&body);
}

GameObject& BuildSpearman(engine::World& world, const SpearmanKind& kind) {
  GameObject& root = world.CreateObject(kind.name);
  RigBuilder rig(world);
  auto& hp = root.AddComponent<game::E_hp>();
  hp.enemy_type = game::E_hp::types_of_enemies::spearman;
  hp.hp = tuning::kSpearmanHp;
  auto& dead = root.AddComponent<game::E_dead>();
  dead.money_reward = kind.money_reward;
  AddEnemyPlatform(rig, root, dead);

  const ArcherRig r = BuildEnemyBody(rig, root, hp, dead, art::SpearmanOutfit(), BodyKind::spearman, false);
  // Reads the platform pointer out of the death component, so the platform must already exist.
  r.body->AddComponent<game::EnemyDestroyer>().enemy_platform = dead.enemy_platform;
  PlantLegs(rig, root, r, dead);
  if (kind.helmet_level > 0) AddEnemyHelmet(rig, *r.head, kind.helmet_level, dead);

  GameObject& spear = rig.Node("spear", *r.r_arm_part, kSpearInHand);
  spear.transform().SetLocalRotation(kSpearInHandRotation);
  rig.Sprite(spear, art::SpearShaft(), kSpearOrder);
  rig.Sprite(rig.Node("spear_blade", spear, {2.05f, 0, 0}), art::SpearBlade(), kSpearOrder);
  // With length 4.0 and offset -0.3 the box covers x from -2.3 to 1.7 along the shaft, which
  // leaves the blade's origin at 2.05 outside it.
  rig.LoosePiece<engine::BoxCollider2D>(spear, [](engine::BoxCollider2D& c) {
    c.SetSize({4.0f, 0.15f});
    c.SetOffset({-0.3f, 0});
  });
  // Points the way a spear thrown at the player flies.
  GameObject& rotate_point = rig.Node("rotate_point", *r.body, {0, 1.75f, 0});
  rotate_point.transform().SetLocalRotation(180);

  // Made once and handed to both the animator and the aiming script, so the two cannot disagree
  // about the clip's length or release time.
  auto throw_clip = ThrowClip();
  hp.anim = &root.AddComponent<engine::Animator>(SpearmanAnimator(throw_clip));
  auto& aiming = root.AddComponent<game::EnemySpearmanAiming>();
  aiming.r_arm_part = r.r_arm_part;
  aiming.head = r.head;
  aiming.body = r.body;
  aiming.spear = &spear;
  aiming.bullet = EnemySpearTemplate();
  aiming.rotate_point = &rotate_point;
  aiming.anim = hp.anim;
  aiming.spear_throw_anim = throw_clip;
  aiming.minShotDelay = tuning::kSpearmanMinShotDelay;
  aiming.maxShotDelay = tuning::kSpearmanMaxShotDelay;
  if (const engine::ClipLibrary* library = world.System<engine::AudioSystem>().library()) {
    aiming.lunching_arrow_sound = library->FindGroup("launching_arrow_sound");
  }
  return root;
}

// The kind is copied into the lambda, so the template stays usable after this call returns.
engine::ObjectTemplate SpearmanTemplate(SpearmanKind kind) {
  return [kind](engine::World& world) -> GameObject& { return BuildSpearman(world, kind); };
}
}  // namespace

EnemySpearmanTemplates BuildEnemySpearmanTemplates() {
  return {SpearmanTemplate({"spearman", tuning::kSpearmanReward, 0}),
          SpearmanTemplate({"spearman_with_helmet", tuning::kSpearmanWithHelmetReward, 2})};
}

}  // namespace content
