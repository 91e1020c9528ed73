#include "content/templates/weapon_change_animation.hpp"

#include "content/templates/archer_rig.hpp"
#include "engine/anim/animation_clip.hpp"

namespace content {
namespace {
using engine::AnimationClip;

// Half a second: quick enough not to break a fight, long enough to read as a change.
constexpr float kChangeLength = 0.5f;
constexpr float kSwapAt = kChangeLength / 2;
// A spear throw takes half a second; a shuriken or an axe leaves the hand quicker.
constexpr float kSpearThrowLength = 0.5f;
constexpr float kStarThrowLength = 0.4f;

// Arm poses, as local rotations of arms that hang along -y: 90 points at the target.
struct ArmsPose {
  float right, left;
};
constexpr ArmsPose kBowPose{90, 90};
constexpr ArmsPose kThrowReady{kThrowReadyArm, 110};
constexpr ArmsPose kLowered{10, 20};
constexpr float kWeaponChangeAnimationPulledBack = kThrowReadyArm + 32;
constexpr ArmsPose kFollowThrough{100, 60};

void DrawingHandAtRest(AnimationClip& clip) {
  // Wherever the last draw of the string left it.
  clip.Position("body/R_arm/R_arm_part", {{0, {0, kDrawingHandRest}}});
}

std::shared_ptr<AnimationClip> Change(const char* name, ArmsPose from, ArmsPose to, const char* swap, const char* end) {
  auto clip = std::make_shared<AnimationClip>(name, kChangeLength);
  clip->Rotation("body/L_arm", {{0, from.left}, {kSwapAt, kLowered.left}, {kChangeLength, to.left}})
      .Rotation("body/R_arm", {{0, from.right}, {kSwapAt, kLowered.right}, {kChangeLength, to.right}})
      .Event(kSwapAt, swap);
  if (end) clip->Event(kChangeLength, end);
  DrawingHandAtRest(*clip);
  return clip;
}

// Pull back, come forward to the ready pose and hold it a moment while the weapon leaves (a
// frame that lands anywhere in the hold sees the weapon leave from the ready pose), then swing
// through and come back up.
std::shared_ptr<AnimationClip> Throw(const char* name, float length, std::initializer_list<const char*> release) {
  const float pulled = 0.2f * length, hold_from = 0.36f * length, hold_to = 0.44f * length;
  const float let_go = 0.4f * length, through = 0.64f * length;
  auto clip = std::make_shared<AnimationClip>(name, length);
  clip->Rotation("body/R_arm", {{0, kThrowReady.right},
                                {pulled, kWeaponChangeAnimationPulledBack},
                                {hold_from, kThrowReady.right},
                                {hold_to, kThrowReady.right},
                                {through, kFollowThrough.right},
                                {length, kThrowReady.right}})
      .Rotation("body/L_arm", {{0, kThrowReady.left}, {hold_to, kThrowReady.left}, {through, kFollowThrough.left}, {length, kThrowReady.left}});
  for (const char* operation : release) clip->Event(let_go, operation);
  DrawingHandAtRest(*clip);
  return clip;
}

std::shared_ptr<AnimationClip> Hold(const char* name) {
  auto clip = std::make_shared<AnimationClip>(name, kChangeLength);
  clip->Rotation("body/R_arm", {{0, kThrowReady.right}}).Rotation("body/L_arm", {{0, kThrowReady.left}});
  DrawingHandAtRest(*clip);
  return clip;
}

std::shared_ptr<engine::AnimatorController> BattleChanges() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("idle", std::make_shared<AnimationClip>("idle", kChangeLength));
  controller->AddState("bow_to_spear", Change("bow_to_spear", kBowPose, kThrowReady, "BowToSpear", "BowToSpearEnd"));
  controller->AddState("bow_to_shuriken", Change("bow_to_shuriken", kBowPose, kThrowReady, "BowToShuriken", "BowToSpearEnd"));
  controller->AddState("spear_to_bow", Change("spear_to_bow", kThrowReady, kBowPose, "SpearToBow", "AnyWeaponToBowEnd"));
  controller->AddState("shuriken_to_bow", Change("shuriken_to_bow", kThrowReady, kBowPose, "ShurikenToBow", "AnyWeaponToBowEnd"));
  controller->AddState("throw_spear", Throw("throw_spear", kSpearThrowLength, {"LaunchSimpleSpear"}));
  controller->AddState("spear_ready", Hold("spear_ready"));
  // One release frame for both: each acts only for the weapon in hand.
  controller->AddState("throw_shuriken",
                       Throw("throw_shuriken", kStarThrowLength, {"LaunchSimpleShuriken", "LaunchSimpleAxe"}));
  controller->AddState("shuriken_ready", Hold("shuriken_ready"));
  for (const char* trigger : {"bow_to_spear", "bow_to_shuriken", "spear_to_bow", "shuriken_to_bow"}) {
    controller->AddAnyStateTransition(trigger).OnTrigger(trigger);
  }
  // A throw plays only from a weapon held ready.
  for (const char* ready : {"bow_to_spear", "spear_ready"}) controller->AddTransition(ready, "throw_spear").OnTrigger("throw_spear");
  controller->AddTransition("throw_spear", "spear_ready").AtEnd();
  for (const char* ready : {"bow_to_shuriken", "shuriken_ready"}) {
    controller->AddTransition(ready, "throw_shuriken").OnTrigger("throw_shuriken");
  }
  controller->AddTransition("throw_shuriken", "shuriken_ready").AtEnd();
  return controller;
}
}  // namespace

std::shared_ptr<const engine::AnimatorController> WeaponChangeAnimation() { return BattleChanges(); }

std::shared_ptr<const engine::AnimatorController> MenuWeaponChangeAnimation() {
  auto controller = BattleChanges();
  struct ThrowerChange {
    const char* trigger;
    const char* swap;
    const char* throw_state;
  };
  // These changes end with no event: the thrower stays ready.
  for (const ThrowerChange& change : {ThrowerChange{"spear_to_shuriken", "SpearToShuriken", "throw_shuriken"},
                                      ThrowerChange{"shuriken_to_spear", "ShurikenToSpear", "throw_spear"},
                                      ThrowerChange{"axe_to_shuriken", "AxeToShuriken", "throw_shuriken"}}) {
    controller->AddState(change.trigger, Change(change.trigger, kThrowReady, kThrowReady, change.swap, nullptr));
    controller->AddAnyStateTransition(change.trigger).OnTrigger(change.trigger);
    controller->AddTransition(change.trigger, change.throw_state).OnTrigger(change.throw_state);
  }
  return controller;
}

}  // namespace content
