/*
 * Puts together the swordsmen as object templates that vary in reward, shield and helmet.
 * BuildSwordsman makes the body, poses the arms, then adds the animator and the SwordsmanMove
 * script, which has to exist before the sword and shield because both store pointers in it.
 * Animation states are started by triggers that carry the state's own name, and swings return to
 * idle by themselves. The presence of a shield is told to both the animator and the movement
 * script, and the two start out equal.
 */
#include "content/templates/enemy_swordsman.hpp"

#include "content/art/swordsman_art.hpp"
#include "content/templates/effect_templates.hpp"
#include "content/templates/enemy_parts.hpp"
#include "content/tuning/enemy_tuning.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/capsule_collider2d.hpp"
#include "engine/physics/layers.hpp"
#include "game/enemies/Shield.hpp"
#include "game/enemies/SwordController.hpp"
#include "game/enemies/SwordsmanMove.hpp"

namespace content {
namespace {
using engine::AnimationClip;
using engine::GameObject;

// Picks the look, tag and behaviour of the shield; none means that no shield object is built and
// the left arm hangs down.
enum class Guard { none, wooden, metal };

struct SwordsmanKind {
  const char* name;
  int money_reward;
  Guard shield;
  int helmet_level;
};

// Arm rotations (arms hang along -y; +x is behind a swordsman facing left). The sword arm rests
// low and forward, winds up behind and cuts over the top down through the level in front.
constexpr float kSwordRest = 330, kWindUpHigh = 160, kWindUpLow = 100, kCutDown = 305, kCutLevel = 270;
// The shield arm holds the shield out level in front; without one it hangs at the side.
constexpr float kShieldHeld = 265, kArmHanging = 335;
constexpr engine::Vec3 kSwordInHand{0, -1.2f, 0};
// Arms hang along -y, so a quarter turn back lays the sword's +x axis along the arm, pointing away
// from the shoulder.
constexpr float kSwordAlongArm = -90;
// Held close before the chest: an arrow that reaches the body has crossed the shield within its
// own length, which is how a metal shield, that starts no contact itself, is found.
constexpr engine::Vec3 kShieldInHand{0, -0.1f, 0};
// Undoes the arm's angle: 265 for the arm plus 95 for the shield makes 360, so the shield stands
// upright while the arm is held out.
constexpr float kShieldUpright = 360 - kShieldHeld;
constexpr int kSwordOrder = 7, kShieldOrder = 8;
// Serves as both the blade collider's length and the position of the point node, so the two stay
// together when it changes.
constexpr float kSwordTip = 2.3f;
constexpr engine::Vec2 kShieldSize{0.5f, 2.2f};
constexpr engine::Vec2 kHips{0, 2.6f};

// The body rises twice in one cycle, once for each step. For walk, with length 0.8 and bob 0.12,
// the keys fall at 0, 0.2, 0.4, 0.6 and 0.8 with heights 2.6, 2.72, 2.6, 2.72 and 2.6. First and
// last keys are equal in each track, so the loop has no visible seam.
std::shared_ptr<const AnimationClip> Loop(const char* name, float length, float bob, float lean) {
  auto clip = std::make_shared<AnimationClip>(name, length, AnimationClip::Wrap::kLoop);
  const float half = length / 2;
  clip->Position("body", {{0, kHips}, {half / 2, {0, kHips.y + bob}}, {half, kHips}, {half * 1.5f, {0, kHips.y + bob}},
                          {length, kHips}})
      .Rotation("body", {{0, lean}, {length, lean}})
      .Rotation("body/R_arm", {{0, kSwordRest}, {half, kSwordRest - 12}, {length, kSwordRest}});
  return clip;
}

// One swing: wind up until 0.3 of the length, cut until 0.6, then recover to rest. The wind-up
// angle also selects where the cut ends, so it must be one of the two wind-up constants, passed
// unchanged for the comparison to hold.
std::shared_ptr<const AnimationClip> Swing(const char* name, float wind_up, bool shield) {
  const float end = tuning::kSwordsmanSwingLength;
  auto clip = std::make_shared<AnimationClip>(name, end);
  // Starts at 330 - 360 = -30, the same pose as rest, so that the arm climbs to 160 by way of 0
  // and 90, down and behind. Starting from 330 would turn it back through 270, in front of the
  // body.
  clip->Rotation("body/R_arm", {{0, kSwordRest - 360}, {end * 0.3f, wind_up}, {end * 0.6f, wind_up == kWindUpHigh ? kCutDown : kCutLevel},
                                {end, kSwordRest}})
      .Rotation("body", {{0, 0}, {end * 0.3f, -6}, {end * 0.6f, 8}, {end, 0}});
  // Two equal keys pin the shield arm for the whole swing; without a shield the clip leaves that
  // arm alone.
  if (shield) clip->Rotation("body/L_arm", {{0, kShieldHeld}, {end, kShieldHeld}});
  return clip;
}

std::shared_ptr<const engine::AnimatorController> Controller() {
  auto controller = std::make_shared<engine::AnimatorController>();
  // Sets lean, height and sword arm explicitly, since run tilts the body by 10 degrees and both
  // gaits lift it. The left arm has no track here because its pose depends on the shield.
  auto idle = std::make_shared<AnimationClip>("idle", tuning::kSwordsmanSwingLength);
  idle->Rotation("body", {{0, 0}}).Position("body", {{0, kHips}}).Rotation("body/R_arm", {{0, kSwordRest}});
  auto break_shield = std::make_shared<AnimationClip>("break_shield", 0.4f);
  break_shield->Rotation("body/L_arm", {{0, kShieldHeld}, {0.15f, kShieldHeld - 40}, {0.4f, kArmHanging}})
      .Rotation("body", {{0, 0}, {0.15f, -10}, {0.4f, 0}});
  controller->AddState("idle", idle);
  controller->AddState("walk", Loop("walk", 0.8f, 0.12f, 0));
  controller->AddState("run", Loop("run", 0.5f, 0.25f, 10));
  controller->AddState("attack_1", Swing("attack_1", kWindUpHigh, false));
  controller->AddState("attack_2", Swing("attack_2", kWindUpLow, false));
  controller->AddState("attack_with_shield_1", Swing("attack_with_shield_1", kWindUpHigh, true));
  controller->AddState("attack_with_shield_2", Swing("attack_with_shield_2", kWindUpLow, true));
  controller->AddState("break_shield", break_shield);
  // Trigger and state share one name, so a new state needs the same string in AddState and in this
  // list. Walk and run have no exit of their own and loop until another trigger arrives.
  for (const char* state : {"walk", "run", "attack_1", "attack_2", "attack_with_shield_1", "attack_with_shield_2",
                            "break_shield"}) {
    controller->AddAnyStateTransition(state).OnTrigger(state);
  }
  for (const char* swing : {"attack_1", "attack_2", "attack_with_shield_1", "attack_with_shield_2"}) {
    controller->AddTransition(swing, "idle").AtEnd();
  }
  // Needs the clip's end and a false with_shield flag together; while the flag is still true, the
  // state does not go back to idle.
  controller->AddTransition("break_shield", "idle").WhenBool("with_shield", false).AtEnd();
  return controller;
}

GameObject& AddSword(RigBuilder& rig, GameObject& hand, game::SwordsmanMove& move) {
  GameObject& sword = rig.Node("sword", hand, kSwordInHand);
  sword.transform().SetLocalRotation(kSwordAlongArm);
  rig.Sprite(sword, art::Sword(), kSwordOrder);
  GameObject& blood = rig.Node("sword_blood", sword, {0, 0, 0});
  rig.Sprite(blood, art::SwordBlood(), kSwordOrder);
  blood.SetActive(false);
  auto& body = rig.KinematicPart(sword);
  // Off until the first swing; a trigger on the default layer, which the player's zones are on.
  auto& blade = sword.AddComponent<engine::CapsuleCollider2D>();
  blade.SetDirection(engine::CapsuleCollider2D::Direction::kHorizontal);
  blade.SetSize({kSwordTip, 0.25f});
  // Shifting by half the length makes the capsule reach from the grip at x 0 to the tip at 2.3.
  blade.SetOffset({kSwordTip / 2, 0});
  blade.SetTrigger(true);
  blade.SetEnabled(false);
  auto& controller = sword.AddComponent<game::SwordController>();
  controller.swordRigidbody = &body;
  controller.point = &rig.Node("point", sword, {kSwordTip, 0, 0});
  controller.mini_explosion = SparksTemplate();
  controller.blood = &blood;
  // The movement script gets the sword's body and its disabled collider, which gives it the means
  // to switch the blade on for a swing.
  move.sword_rgb = &body;
  move.sword_capsule_coll_2d = &blade;
  return sword;
}

// Returns a template, so the halves come into being only when it is called. Half 1 and the other
// half differ in name and picture; both get a box of 0.5 by 1.1, half the height of the whole
// shield.
engine::ObjectTemplate ShieldHalf(int half) {
  return [half](engine::World& world) -> GameObject& {
    GameObject& piece = world.CreateObject(half == 1 ? "shield_part_1" : "shield_part_2");
    RigBuilder rig(world);
    rig.Sprite(piece, art::WoodenShieldHalf(half), kShieldOrder);
    piece.layer = engine::Layers::NameToLayer("LooseWeapon");
    piece.AddComponent<engine::Rigidbody2D>();
    piece.AddComponent<engine::BoxCollider2D>().SetSize({kShieldSize.x, kShieldSize.y / 2});
    return piece;
  };
}

// Call it only for a wooden or metal guard: Guard::none would get the wooden picture and tag. The
// caller checks this first.
void AddShield(RigBuilder& rig, GameObject& hand, Guard guard, game::SwordsmanMove& move, engine::World& world) {
  GameObject& shield = rig.Node("shield", hand, kShieldInHand);
  shield.transform().SetLocalRotation(kShieldUpright);
  shield.tag = guard == Guard::metal ? "shield_indestructible" : "shield";
  shield.layer = engine::Layers::NameToLayer("Shield");
  rig.Sprite(shield, guard == Guard::metal ? art::MetalShield() : art::WoodenShield(), kShieldOrder);
  move.shield_rgb = &rig.KinematicPart(shield);
  shield.AddComponent<engine::BoxCollider2D>().SetSize(kShieldSize);
  // A metal shield stops here with its collider and tag, so it has no Shield component, no hit
  // points and no halves to break into.
  if (guard != Guard::wooden) return;
  auto& wood = shield.AddComponent<game::Shield>();
  wood.hp = tuning::kWoodenShieldHp;
  wood.swordsman_script = &move;
  wood.part_1 = ShieldHalf(1);
  wood.part_2 = ShieldHalf(2);
  if (const engine::ClipLibrary* library = world.System<engine::AudioSystem>().library()) {
    wood.impact_sounds = library->FindGroup("shield_impact_sounds");
    wood.break_sound = library->Find("shield_break_sound");
  }
}

GameObject& BuildSwordsman(engine::World& world, const SwordsmanKind& kind) {
  GameObject& root = world.CreateObject(kind.name);
  RigBuilder rig(world);
  auto& hp = root.AddComponent<game::E_hp>();
  hp.enemy_type = game::E_hp::types_of_enemies::swordsman;
  hp.hp = tuning::kSwordsmanHp;
  auto& dead = root.AddComponent<game::E_dead>();
  dead.money_reward = kind.money_reward;

  const ArcherRig r = BuildEnemyBody(rig, root, hp, dead, art::SwordsmanOutfit(), BodyKind::swordsman, false);
  if (kind.helmet_level > 0) AddEnemyHelmet(rig, *r.head, kind.helmet_level, dead);
  // Poses the arms at build time, before a clip has run. The left one matters most, as idle, walk
  // and run have no track for it.
  r.r_arm->transform().SetLocalRotation(kSwordRest);
  r.l_arm->transform().SetLocalRotation(kind.shield == Guard::none ? kArmHanging : kShieldHeld);

  hp.anim = &root.AddComponent<engine::Animator>(Controller());
  // Must match move.with_shield below, because the way out of break_shield waits on this flag.
  hp.anim->SetBool("with_shield", kind.shield != Guard::none);
  auto& move = root.AddComponent<game::SwordsmanMove>();
  move.hp = &hp;
  move.walk_speed = tuning::kSwordsmanWalkSpeed;
  move.run_speed = tuning::kSwordsmanRunSpeed;
  move.with_shield = kind.shield != Guard::none;
  move.R_arm_part = r.r_arm_rgd;
  move.L_arm_part = r.l_arm_rgd;
  move.sword_in_right_hand = true;
  move.released_lifetime = tuning::kSwordsmanDroppedLifetime;
  AddSword(rig, *r.r_arm_part, move);
  if (kind.shield != Guard::none) AddShield(rig, *r.l_arm_part, kind.shield, move, world);
  if (const engine::ClipLibrary* library = world.System<engine::AudioSystem>().library()) {
    move.attack_sounds = library->FindGroup("attack_sounds");
  }
  return root;
}

engine::ObjectTemplate SwordsmanTemplate(SwordsmanKind kind) {
  return [kind](engine::World& world) -> GameObject& { return BuildSwordsman(world, kind); };
}
}  // namespace

// The entries are matched to the struct's fields by position, so reordering either side alone
// would swap enemies without a compile error.
EnemySwordsmanTemplates BuildEnemySwordsmanTemplates() {
  return {SwordsmanTemplate({"swordsman", tuning::kSwordsmanReward, Guard::none, 0}),
          SwordsmanTemplate({"swordsman_with_shield", tuning::kSwordsmanWithShieldReward, Guard::wooden, 0}),
          SwordsmanTemplate({"swordsman_with_shield_in_helmet", tuning::kSwordsmanWithShieldInHelmetReward, Guard::wooden, 1}),
          // The last kind the waves bring wears the crested helm behind its metal shield.
          SwordsmanTemplate({"swordsman_with_metal_shield", tuning::kSwordsmanWithMetalShieldReward, Guard::metal, 2})};
}

}  // namespace content
