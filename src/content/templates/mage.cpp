/*
 * Builds the mage enemies from one recipe: a MageKind holds what differs between them, and
 * BuildMage turns it into an object with health, an enemy body, robe, hat, staff, arrow detector
 * and, for some kinds, an energy shield. BuildMageTemplates wraps one kind per mage in a template,
 * and nothing is built until a template is called with a world. E_mageAttack on the root is where
 * the pieces meet: it receives the fireball, the timings, the detector and the shield. The
 * animator beside it plays the casts from Casting, whose state and trigger names and node paths
 * are plain strings that must match the rig and the code that sets the triggers.
 */
#include "content/templates/mage.hpp"

#include "content/art/mage_art.hpp"
#include "content/templates/body_looks.hpp"
#include "content/templates/effect_templates.hpp"
#include "content/templates/enemy_parts.hpp"
#include "content/templates/fireball.hpp"
#include "content/templates/particle_recipes.hpp"
#include "content/tuning/mage_tuning.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/layers.hpp"
#include "game/battle/E_ArrowDetector.hpp"
#include "game/battle/E_dead.hpp"
#include "game/battle/E_hp.hpp"
#include "game/enemies/E_EnergyShield.hpp"
#include "game/enemies/E_mageAttack.hpp"
#include "game/enemies/EnemyDestroyer.hpp"

namespace content {
namespace {
using engine::AnimationClip;
using engine::Color;
using engine::GameObject;
using engine::Vec3;

// Arm poses as local rotations of arms that hang along -y; a mage faces -x, so -90 points at
// the player and -180 straight up. The staff stands upright when the front arm is at -90.
constexpr float kStaffOnArm = 90.0f;
// With kStaffOnArm added, the staff's tilt is the arm's angle plus 90: at rest -80 + 90 = 10
// degrees, leaning slightly towards the player, and at the thrust -55 + 90 = 35, so the orb dips
// forward as the fireball leaves.
constexpr float kStaffArmRest = -80.0f, kBackArmRest = -30.0f;
constexpr float kStaffArmWoundUp = -150.0f, kStaffArmThrust = -55.0f;
constexpr float kBackArmWoundUp = -120.0f, kBackArmThrust = -70.0f;
constexpr float kStaffOverhead = -175.0f;
// The cast: wind up over the head, thrust at the player, and let go at the thrust.
constexpr float kAttackLength = 0.8f, kWoundUpAt = 0.25f, kCastAt = 0.4f;
constexpr float kShieldCastLength = 0.5f;
constexpr float kTeleportCastLength = 0.3f;
constexpr float kIdleLength = 1.6f;
constexpr Vec3 kStaffInHand{0, -0.85f, 0};
// In the staff's frame. The staff's collider is 4.2 tall and centred at 0.4, so it reaches from
// -1.7 to 2.5 and the orb sits just under its upper end.
constexpr Vec3 kOrb{0, 2.45f, 0};
constexpr Vec3 kMageHatOnHead{0, 0.15f, 0};
constexpr Vec3 kRobeOnHips{0, 0, 0};
// The bubble is centred on the chest and wraps the mage from the feet to the hat's brim.
constexpr Vec3 kShieldCentre{0, 3.0f, 0};
// Around a centre 3 units up, this covers heights from 0.3 to 5.7.
constexpr float kShieldRadius = 2.7f;
// Above the robe (3), the hat (5) and the staff (7); the reflecting ring takes the next order up.
constexpr int kMageShieldOrder = 9;
// The detector stands ahead of the mage so that its guard line (four units to its +x side)
// runs through the mage; its area sees arrows up to eight units before they arrive.
constexpr Vec3 kDetectorAt{-4.0f, 3.0f, 0};
// Centred on kDetectorAt, it spans x from -8 to 0 and y from -3 to 9 in the mage's frame, so its
// rear edge lies on the mage itself.
constexpr engine::Vec2 kDetectorArea{8.0f, 12.0f};

// What sets one mage apart from another. The defaults describe the plain mage, so a kind names
// only its differences. Designated initializers must follow the order of these fields, so moving a
// field means reordering the kinds in BuildMageTemplates.
struct MageKind {
  const char* name;
  int money_reward;
  float min_shot_delay = tuning::kMageMinShotDelay, max_shot_delay = tuning::kMageMaxShotDelay;
  bool make_two_shots = false;
  bool ice = false;
  bool use_shield = false, reflects = false;
  int shield_hp = 0;
  float shield_life_time = 0, shield_reload_time = 0;
  bool use_teleport = false, continuous = false;
};

// Each cast starts and ends in the rest pose, so returning to idle shows no jump. The paths are
// relative to the object that carries the animator, the mage's root.
std::shared_ptr<const engine::AnimatorController> Casting() {
  auto idle = std::make_shared<AnimationClip>("idle", kIdleLength, AnimationClip::Wrap::kLoop);
  // The staff arm sways six degrees, from -80 to -74 and back; equal first and last keys keep the
  // loop seamless.
  idle->Rotation(
          "body/L_arm",
          {{0, kStaffArmRest}, {kIdleLength / 2, kStaffArmRest + 6}, {kIdleLength, kStaffArmRest}})
      .Rotation("body/R_arm", {{0, kBackArmRest}});
  auto attack = std::make_shared<AnimationClip>("attack", kAttackLength);
  attack
      ->Rotation("body/L_arm", {{0, kStaffArmRest},
                                {kWoundUpAt, kStaffArmWoundUp},
                                {kCastAt, kStaffArmThrust},
                                {kAttackLength, kStaffArmRest}})
      .Rotation("body/R_arm", {{0, kBackArmRest},
                               {kWoundUpAt, kBackArmWoundUp},
                               {kCastAt, kBackArmThrust},
                               {kAttackLength, kBackArmRest}})
      .Event(kCastAt, "Attack");
  // The staff stays overhead from 0.1 to 0.35 seconds. Neither this clip nor the teleport's
  // carries an event, so unlike the attack they time nothing.
  auto shield = std::make_shared<AnimationClip>("activate_shield", kShieldCastLength);
  shield
      ->Rotation("body/L_arm", {{0, kStaffArmRest},
                                {0.1f, kStaffOverhead},
                                {0.35f, kStaffOverhead},
                                {kShieldCastLength, kStaffArmRest}})
      .Rotation("body/R_arm",
                {{0, kBackArmRest}, {0.1f, kBackArmWoundUp}, {kShieldCastLength, kBackArmRest}});
  auto teleport = std::make_shared<AnimationClip>("activate_teleport", kTeleportCastLength);
  teleport
      ->Rotation("body/L_arm",
                 {{0, kStaffArmRest}, {0.1f, kStaffOverhead}, {kTeleportCastLength, kStaffArmRest}})
      .Rotation("body/R_arm",
                {{0, kBackArmRest}, {0.1f, kStaffOverhead}, {kTeleportCastLength, kBackArmRest}});

  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("idle", idle);
  // The clip's name serves as state, transition and trigger name at once, so renaming a clip also
  // renames the trigger that starts it. A cast may begin from any state, even during another cast,
  // but goes back to idle only at its end.
  for (const auto& clip : {attack, shield, teleport}) {
    controller->AddState(clip->name(), clip);
    controller->AddAnyStateTransition(clip->name()).OnTrigger(clip->name());
    controller->AddTransition(clip->name(), "idle").AtEnd();
  }
  return controller;
}

// The blink left where a teleporting mage stood.
engine::ObjectTemplate TeleportStartParticles() {
  // A full circle of particles; the last is gone within 0.7 seconds, when the object can remove
  // itself.
  engine::ParticleSettings s = Burst(40, Color::Rgb(190, 150, 255), {1.0f, 5.0f}, 360, -0.3f);
  s.startColor = {Color::Rgb(255, 255, 255), Color::Rgb(150, 100, 240)};
  s.startLifetime = {0.3f, 0.7f};
  return OneShot("teleport_start_particles", s);
}

// Builds the bubble closed: the collider is disabled and the scale is zero, so it neither shows
// nor touches arrows until its component opens it. The node itself stays active; only the
// reflecting ring is switched off.
game::E_EnergyShield& AddMageShield(RigBuilder& rig, GameObject& root, const MageKind& kind) {
  GameObject& node = rig.Node("energy_shield", root, kShieldCentre);
  node.layer = engine::Layers::NameToLayer("Shield");
  rig.Sprite(node, art::EnergyShield(), kMageShieldOrder);
  rig.KinematicPart(node);  // follows the mage when it teleports
  auto& bubble = node.AddComponent<engine::CircleCollider2D>();
  bubble.SetRadius(kShieldRadius);
  bubble.SetTrigger(true);
  bubble.SetEnabled(false);
  GameObject& ring = rig.Node("reflecting_sprite", node, {0, 0, 0});
  rig.Sprite(ring, art::ReflectingRing(), kMageShieldOrder + 1);
  ring.SetActive(false);
  node.transform().SetLocalScale({0, 0, 1});

  auto& shield = node.AddComponent<game::E_EnergyShield>();
  shield.hp = kind.shield_hp;
  shield.EffectOnCollision = ShieldGlowTemplate(false);
  shield.EffectOnCollision_2 = ShieldGlowTemplate(true);
  shield.collition_effect = SparksTemplate();
  // Without a clip library the sound list is simply left as it was, and the shield is still
  // complete.
  if (const engine::ClipLibrary* library = root.world().System<engine::AudioSystem>().library()) {
    shield.impact_sounds = library->FindGroup("energy_shield_impact_sounds");
  }
  shield.shield_coll = &bubble;
  shield.reflecting_sprite = &ring;
  return shield;
}

// The area is a trigger, so arrows pass through it. The caller links the returned detector and the
// mage to each other.
game::E_ArrowDetector& AddDetector(RigBuilder& rig, GameObject& root) {
  GameObject& node = rig.Node("arrow_detector", root, kDetectorAt);
  rig.KinematicPart(node);  // follows the mage when it teleports
  auto& area = node.AddComponent<engine::BoxCollider2D>();
  area.SetSize(kDetectorArea);
  area.SetTrigger(true);
  return node.AddComponent<game::E_ArrowDetector>();
}

// The order matters: health and death components come first because the body builder takes them,
// and later steps hang things on the parts it returns.
GameObject& BuildMage(engine::World& world, const MageKind& kind) {
  GameObject& root = world.CreateObject(kind.name);
  RigBuilder rig(world);
  auto& hp = root.AddComponent<game::E_hp>();
  hp.enemy_type = game::E_hp::types_of_enemies::mage;
  hp.hp = tuning::kMageHp;
  auto& dead = root.AddComponent<game::E_dead>();
  dead.money_reward = kind.money_reward;
  AddEnemyPlatform(rig, root, dead);
  const ArcherRig r = BuildEnemyBody(rig, root, hp, dead, art::MageOutfit(), BodyKind::mage, /*with_bow=*/false);
  // The platform is read out of `dead`, so this must stay after AddEnemyPlatform.
  r.body->AddComponent<game::EnemyDestroyer>().enemy_platform = dead.enemy_platform;
  engine::SpriteRenderer& robe =
      rig.Sprite(rig.Node("robe", *r.body, kRobeOnHips), art::MageRobe(), 3);
  engine::SpriteRenderer& hat = rig.Sprite(rig.Node("hat", *r.head, kMageHatOnHead), art::MageHat(), 5);
  robe.flipX = hat.flipX = true;
  // The robe and the hat freeze and burn with the rest of the body.
  std::vector<engine::SpriteRenderer*> looks = ArcherBodyRenderers(root);
  // Robe and hat are added by hand on top of the archer's parts, so they must join the list before
  // BodySprites turns it into the health component's sprites.
  looks.push_back(&robe);
  looks.push_back(&hat);
  hp.body_sprites = BodySprites(BodyKind::mage, looks);

  GameObject& staff = rig.Node("staff", *r.l_arm_part, kStaffInHand);
  staff.transform().SetLocalRotation(kStaffOnArm);
  rig.Sprite(staff, art::Staff(kind.ice), 7);
  // This also gives the staff its rigidbody, which is fetched further down for staff_rgb; without
  // this step there would be none to find.
  rig.LoosePiece<engine::BoxCollider2D>(staff, [](engine::BoxCollider2D& c) {
    c.SetSize({0.25f, 4.2f});
    c.SetOffset({0, 0.4f});
  });
  GameObject& orb = rig.Node("fireball_spawn_point", staff, kOrb);

  // Casting runs for each mage built, so mages do not share a controller or clips.
  auto& animator = root.AddComponent<engine::Animator>(Casting());
  hp.anim = &animator;

  auto& mage = root.AddComponent<game::E_mageAttack>();
  mage.fireball_spawn_point = &orb;
  mage.fireball = kind.ice ? IceFireballTemplate() : FireballTemplate();
  mage.minShotDelay = kind.min_shot_delay;
  mage.maxShotDelay = kind.max_shot_delay;
  mage.make_two_shots = kind.make_two_shots;
  // Every kind gets a detector, with or without a shield or teleport, and the two components point
  // at each other.
  game::E_ArrowDetector& detector = AddDetector(rig, root);
  detector.mage = &mage;
  mage.arrow_detector = &detector;
  mage.use_shield = kind.use_shield;
  // Kinds without a shield get no shield object and e_energy_shield is not set, so use_shield has
  // to be checked before following it.
  if (kind.use_shield) mage.e_energy_shield = &AddMageShield(rig, root, kind);
  mage.shield_life_time = kind.shield_life_time;
  mage.shield_reload_time = kind.shield_reload_time;
  mage.shield_is_reflects_arrows = kind.reflects;
  mage.use_teleport = kind.use_teleport;
  // The teleport timings are the same for all kinds and are set even where use_teleport is false;
  // the flags decide whether they matter.
  mage.teleport_reload_time = tuning::kTeleportReloadTime;
  mage.use_continuous_teleport = kind.continuous;
  mage.continuous_teleport_reload_time = tuning::kContinuousTeleportReloadTime;
  mage.continuous_teleport_duraction = tuning::kContinuousTeleportWindow;
  mage.teleport_start_particles = TeleportStartParticles();
  mage.staff_rgb = staff.GetComponent<engine::Rigidbody2D>();
  mage.L_arm_part_rgb = r.l_arm_rgd;
  return root;
}

// The kind is copied into the template, so it outlives this call. Its name is only a pointer,
// though, and must be a string literal or live as long.
engine::ObjectTemplate MageTemplate(MageKind kind) {
  return [kind](engine::World& world) -> GameObject& { return BuildMage(world, kind); };
}
}  // namespace

MageTemplates BuildMageTemplates() {
  using namespace tuning;
  // Filled by position: the order must match the fields of MageTemplates. They all have the same
  // type, so a swapped pair would compile and send the wrong mage.
  return {MageTemplate({.name = "mage", .money_reward = kMageReward}),
          MageTemplate({.name = "mage_wist_shield",
                    .money_reward = kMageWithShieldReward,
                    .use_shield = true,
                    .shield_hp = kShieldHits,
                    .shield_life_time = kShieldLifeTime,
                    .shield_reload_time = kShieldReloadTime}),
          MageTemplate(
              {.name = "mage_teleport", .money_reward = kMageTeleportReward, .use_teleport = true}),
          MageTemplate({.name = "mage_two_fireballs",
                    .money_reward = kMageTwoFireballsReward,
                    .min_shot_delay = kTwoFireballsMinShotDelay,
                    .max_shot_delay = kTwoFireballsMaxShotDelay,
                    .make_two_shots = true,
                    .use_teleport = true,
                    .continuous = true}),
          MageTemplate({.name = "ice_mage",
                    .money_reward = kIceMageReward,
                    .ice = true,
                    .use_shield = true,
                    .reflects = true,
                    .shield_hp = kReflectingShieldHits,
                    .shield_life_time = kReflectingShieldLifeTime,
                    .shield_reload_time = kReflectingShieldReloadTime})};
}

}  // namespace content
