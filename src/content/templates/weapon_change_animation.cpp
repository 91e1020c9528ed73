#include "content/templates/weapon_change_animation.hpp"

#include "engine/anim/animation_clip.hpp"

namespace content {
namespace {
// Half a second: quick enough not to break a fight, long enough to read as a change.
constexpr float kChangeLength = 0.5f;
constexpr float kSwapAt = kChangeLength / 2;

std::shared_ptr<engine::AnimationClip> Change(const char* name, const char* swap, const char* end) {
  auto clip = std::make_shared<engine::AnimationClip>(name, kChangeLength);
  clip->Rotation("body/L_arm", {{0, 90}, {kSwapAt, 20}, {kChangeLength, 90}})
      .Rotation("body/R_arm", {{0, 90}, {kSwapAt, 10}, {kChangeLength, 90}})
      .Event(kSwapAt, swap)
      .Event(kChangeLength, end);
  return clip;
}
}  // namespace

std::shared_ptr<const engine::AnimatorController> WeaponChangeAnimation() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("idle", std::make_shared<engine::AnimationClip>("idle", kChangeLength));
  controller->AddState("bow_to_spear", Change("bow_to_spear", "BowToSpear", "BowToSpearEnd"));
  controller->AddState("bow_to_shuriken", Change("bow_to_shuriken", "BowToShuriken", "BowToSpearEnd"));
  controller->AddState("spear_to_bow", Change("spear_to_bow", "SpearToBow", "AnyWeaponToBowEnd"));
  controller->AddState("shuriken_to_bow", Change("shuriken_to_bow", "ShurikenToBow", "AnyWeaponToBowEnd"));
  for (const char* trigger : {"bow_to_spear", "bow_to_shuriken", "spear_to_bow", "shuriken_to_bow"}) {
    controller->AddAnyStateTransition(trigger).OnTrigger(trigger);
  }
  return controller;
}

}  // namespace content
