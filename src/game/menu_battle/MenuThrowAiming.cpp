/*
 * Turns a drag into a throw in two stages, joined by throw_pending_. While the caller's flag
 * allows a throw, the drag updates the pull and, once that is strong enough, the pose and the
 * aiming tip. Starting a throw takes the flag and marks the throw pending, and its release or a
 * cancel clears the mark. The projectile is created where the hand is, and the reload is timed
 * from the length of the throw clip.
 */
#include "game/menu_battle/MenuThrowAiming.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/battle/AimTips.hpp"
#include "game/menu_battle/ME_Arrow.hpp"
#include "game/menu_battle/PlayerWeaponController_0.hpp"
#include "game/weapons/ThrowAiming.hpp"

namespace game {
namespace {
namespace aim = throw_aiming;
// The menu's thrower keeps its head within the band, turned fully at its edge.
constexpr float kHeadAtBandEdge = aim::kHeadBand;
// The new weapon is in the hand a moment before the throw animation ends.
constexpr float kMenuThrowAimingReloadBeforeEnd = 0.1f;
}  // namespace

void MenuThrowAiming::Aim(engine::Vec2 pos1, engine::Vec2 pos2, bool can_throw) {
  if (!can_throw || !aim::Pull(*this, pos1, pos2)) return;
  if (power >= aim::kMinLaunchPower) Rotating(pos2);
}

void MenuThrowAiming::Rotating(engine::Vec2 pos2) {
  PlayerWeaponController_0* c = player_weapon_controller.get();
  aim::Pose(*this, c ? c->head.get() : nullptr, c ? c->body.get() : nullptr, kHeadAtBandEdge);
  if (AimTips* tips = AimTips::instance.get()) {
    const engine::Vec2 from =
        trajectory_start_pos ? trajectory_start_pos->transform().position().xy() : pos2;
    tips->ShowAimingTip(pos2, aim::kMaxPull, directionVector, from);
  }
}

// A pull below the minimum returns before anything changes, so can_throw stays set and another
// drag can follow. Without an animator the throw is still marked pending.
void MenuThrowAiming::StartThrow(bool& can_throw, const char* trigger) {
  if (power < aim::kMinLaunchPower || !can_throw) return;
  if (PlayerWeaponController_0* c = player_weapon_controller.get(); c && c->anim)
    c->anim->SetTrigger(trigger);
  can_throw = false;
  throw_pending_ = true;
}

bool MenuThrowAiming::TakePendingThrow() {
  if (!throw_pending_) return false;
  throw_pending_ = false;
  return true;
}

engine::GameObject* MenuThrowAiming::Throw(const engine::ObjectTemplate& tmpl,
                                           engine::GameObject* held, const engine::GameObject* from,
                                           bool push) {
  // Hidden before the template check, so the hand empties even when there is nothing to throw.
  if (held) held->SetActive(false);
  if (!tmpl) return nullptr;
  const engine::Transform& at = from ? from->transform() : transform();
  engine::GameObject* thrown = world().Instantiate(tmpl, at.position(), at.rotation());
  // Gone after a while, as the menu's arrows are, or throws stuck in the ground pile up.
  if (thrown) world().Destroy(thrown, ME_Arrow::kLifetime);
  // The strength of the pull plays no part here: a directionVector of (1, 0) gives
  // (kFullPullForce, 0).
  force = directionVector * aim::kFullPullForce;
  if (thrown && push) {
    if (auto* body = thrown->GetComponent<engine::Rigidbody2D>()) body->AddForce(force);
  }
  return thrown;
}

void MenuThrowAiming::FinishThrow(const std::string& clip, const std::string& reload) {
  PlayerWeaponController_0* c = player_weapon_controller.get();
  if (c) c->PlayLaunchingArrowSound();
  // A clip of 0.8 s calls reload after 0.7 s.
  Invoke(reload, (c && c->anim ? c->anim->GetClipLength(clip) : 0) - kMenuThrowAimingReloadBeforeEnd);
}

// Does nothing once the release frame has taken the throw. Before that it gives can_throw back and
// resets the trigger, which could otherwise start the animation later.
void MenuThrowAiming::CancelPendingThrow(bool& can_throw, const char* trigger) {
  if (!throw_pending_) return;
  throw_pending_ = false;
  can_throw = true;
  if (PlayerWeaponController_0* c = player_weapon_controller.get(); c && c->anim)
    c->anim->ResetTrigger(trigger);
}

}  // namespace game
