/*
 * Reads one finger each frame and passes its drag to the aiming component of the weapon in hand,
 * and runs the timed change between the bow and a second weapon. A change sets current_weapon_type
 * first and then calls SwitchWeapon, which closes touch input, starts the animation and schedules
 * CanChangeWeaponType to open input again. In between, handlers such as BowToSpear and
 * ShurikenToBow swap the visible pieces. Freezing is a separate flag, so input needs both flags to
 * agree.
 */
#include "game/battle/PlayerWeaponController.hpp"

#include "engine/core/world.hpp"
#include "game/battle/FingerDrag.hpp"
#include "game/battle/PlayerAimingBow.hpp"
#include "game/battle/WeaponChangeEvents.hpp"
#include "game/gear/PlayerWeapons.hpp"
#include "game/state/SingleGameController_1.hpp"
#include "game/weapons/PlayerAimingShuriken.hpp"
#include "game/weapons/PlayerAimingSpear.hpp"

namespace game {

void PlayerWeaponController::Awake() {
  // SwitchWeapon schedules and cancels this call by the same string, so renaming it in one place
  // would leave can_change_weapon_type false after a change.
  Expose("CanChangeWeaponType", [this] { CanChangeWeaponType(); });
  Expose("BowToSpear", [this] { BowToSpear(); });
  Expose("BowToShuriken", [this] { BowToShuriken(); });
  Expose("SpearToBow", [this] { SpearToBow(); });
  Expose("ShurikenToBow", [this] { ShurikenToBow(); });
  Expose("AnyWeaponToBowEnd", [this] { AnyWeaponToBowEnd(); });
  Expose("BowToSpearEnd", [this] { BowToSpearEnd(); });
}

void PlayerWeaponController::Start() {
  player_aiming_bow = gameObject().GetComponent<PlayerAimingBow>();
  player_aiming_spear = gameObject().GetComponent<PlayerAimingSpear>();
  player_aiming_shuriken = gameObject().GetComponent<PlayerAimingShuriken>();
  if (player_aiming_bow) player_aiming_bow->Init();
  if (player_aiming_spear) player_aiming_spear->Init();
  if (player_aiming_shuriken) player_aiming_shuriken->Init();
  // Read once here and used for both the input lock and the turn back to rest. Without an animator
  // it stays 0 and a change has no waiting time.
  if (anim) change_anim_length = anim->GetClipLength(spear_to_bow_anim);
}

void PlayerWeaponController::Update() {
  const auto* level = SingleGameController_1::instance.get();
  // With no level controller the player counts as alive, so the drag still works.
  const bool player_dead = level && level->isPlayerDead;
  if (can_change_weapon_type && !is_frozen && !player_dead) TouchControl();
}

void PlayerWeaponController::TouchControl() {
  FollowFinger(*this, [this] { DragBegan(); }, [this] { DragMoved(); }, [this] { DragEnded(); });
}

// Only the bow and the spear start their power timer on touch; the shuriken and the axe react
// first when the finger moves.
void PlayerWeaponController::DragBegan() {
  switch (current_weapon_type) {
    case weapons_type::bow:
      if (player_aiming_bow) player_aiming_bow->PowerArrorTimer();
      break;
    case weapons_type::spear:
      if (player_aiming_spear) player_aiming_spear->PowerArrorTimer();
      break;
    case weapons_type::shuriken:
    case weapons_type::axe:
      break;
  }
}

void PlayerWeaponController::DragMoved() {
  switch (current_weapon_type) {
    case weapons_type::bow:
      if (!player_aiming_bow) break;
      player_aiming_bow->RotateAimingBlog(pos1, pos2);
      player_aiming_bow->PowerArrorTimer();
      break;
    case weapons_type::spear:
      if (!player_aiming_spear) break;
      player_aiming_spear->RotateAimingBlog(pos1, pos2);
      player_aiming_spear->PowerArrorTimer();
      break;
    // The axe has no aiming component of its own: it shares the shuriken's for aiming, launching
    // and dying.
    case weapons_type::shuriken:
    case weapons_type::axe:
      if (player_aiming_shuriken) player_aiming_shuriken->RotateAimingBlog(pos1, pos2);
      break;
  }
}

void PlayerWeaponController::DragEnded() {
  switch (current_weapon_type) {
    case weapons_type::bow:
      if (player_aiming_bow) player_aiming_bow->LunchArrow();
      break;
    case weapons_type::spear:
      if (player_aiming_spear) player_aiming_spear->LaunchSpear();
      break;
    case weapons_type::shuriken:
    case weapons_type::axe:
      if (player_aiming_shuriken) player_aiming_shuriken->LaunchShuriken();
      break;
  }
}

bool PlayerWeaponController::Carries(weapons_type type) const {
  const PlayerWeapons* w = player_weapons.get();
  if (!w) return false;
  switch (type) {
    case weapons_type::spear: return w->player_have_spear;
    case weapons_type::shuriken: return w->player_have_shuriken;
    case weapons_type::axe: return w->player_have_axe;
    case weapons_type::bow: return true;
  }
  return false;
}

// Keeps only the first save until ChangeWeaponType uses it up. With the spear in hand, a save, a
// change to the bow and a second save still leave the spear stored, not the bow.
void PlayerWeaponController::SaveFirstWeaponType() {
  if (first_weapon_was_saved) return;
  first_weapons_type = current_weapon_type;
  first_weapon_was_saved = true;
}

// The type becomes the bow at once, even in the middle of another change; only the animation
// waits, with qqq marking it as due for CanChangeWeaponType.
void PlayerWeaponController::ChangeWeaponTypeToBow() {
  current_weapon_type = weapons_type::bow;
  if (can_change_weapon_type) {
    SwitchWeapon();
  } else {
    qqq = true;
  }
}

void PlayerWeaponController::ChangeWeaponType() {
  // Unlike ChangeWeaponTypeToBow, a request during a running change is dropped, not remembered.
  if (!can_change_weapon_type) return;
  if (first_weapon_was_saved) {
    first_weapon_was_saved = false;
    qqq = false;
    // The saved weapon is already in hand, so no animation runs and input stays open.
    if (first_weapons_type == current_weapon_type) return;
    current_weapon_type = first_weapons_type;
  } else if (current_weapon_type != weapons_type::bow) {
    current_weapon_type = weapons_type::bow;
  } else if (Carries(weapons_type::spear)) {
    current_weapon_type = weapons_type::spear;
  } else if (Carries(weapons_type::shuriken)) {
    current_weapon_type = weapons_type::shuriken;
  } else if (Carries(weapons_type::axe)) {
    current_weapon_type = weapons_type::axe;
  }
  // Also reached with the bow in hand and nothing else carried: the type stays bow, no trigger is
  // set, and input still closes for change_anim_length.
  SwitchWeapon();
}

void PlayerWeaponController::RotateBackToRest(engine::GameObject& node, float seconds) {
  world().tweens().RotateZ(node, 0, seconds);
}

// Expects current_weapon_type to hold the new weapon already. Running tweens on the head and body
// are cancelled first, or they would compete with the turn back to rest started below.
void PlayerWeaponController::SwitchWeapon() {
  if (head) world().tweens().CancelAll(*head);
  if (body) world().tweens().CancelAll(*body);
  if (anim) {
    anim->ResetTrigger("shuriken_to_bow");
    anim->ResetTrigger("spear_to_bow");
    anim->ResetTrigger("bow_to_spear");
  }
  // A call left over from an earlier change would open input before this change has run its full
  // length.
  CancelInvoke("CanChangeWeaponType");
  can_change_weapon_type = false;
  // A throw whose release key frame the change cuts off never comes.
  if (player_aiming_spear) player_aiming_spear->CancelThrow();
  if (player_aiming_shuriken) player_aiming_shuriken->CancelThrow();

  const bool carries_thrown = Carries(weapons_type::shuriken) || Carries(weapons_type::axe);
  if (current_weapon_type != weapons_type::bow) {
    // AnyWeaponToBowEnd switches the animator off while the bow is held, so it has to be on again
    // before the trigger can play.
    if (anim) anim->SetEnabled(true);
    if (player_aiming_bow) player_aiming_bow->ResetBowString();
    // The trigger follows what is carried, not current_weapon_type, and the spear comes first, in
    // the same order as ChangeWeaponType.
    if (Carries(weapons_type::spear)) {
      if (anim) anim->SetTrigger("bow_to_spear");
    } else if (carries_thrown) {
      if (anim) anim->SetTrigger("bow_to_shuriken");
    } else {
      // No second weapon to animate: input still opens after the usual time, but the body and head
      // are not turned back.
      Invoke("CanChangeWeaponType", change_anim_length);
      return;
    }
  } else {
    if (Carries(weapons_type::spear)) {
      if (anim) anim->SetTrigger("spear_to_bow");
    } else if (carries_thrown) {
      if (anim) anim->SetTrigger("shuriken_to_bow");
    }
  }
  if (body) RotateBackToRest(*body, change_anim_length);
  if (head) RotateBackToRest(*head, change_anim_length);
  Invoke("CanChangeWeaponType", change_anim_length);
}

void PlayerWeaponController::CanChangeWeaponType() {
  can_change_weapon_type = true;
  if (qqq) {
    // Cleared before the call, so the waiting change runs just once. With a 1 second clip, a bow
    // request 0.4 seconds into a change starts its own change at 1 second, and input opens at 2
    // seconds.
    qqq = false;
    SwitchWeapon();
  }
}

void PlayerWeaponController::BowToSpear() { weapon_change::BowToSpear(*this); }

// When both are carried the shuriken is shown and the axe hidden, matching the order in which
// ChangeWeaponType picks them.
void PlayerWeaponController::BowToShuriken() {
  if (Carries(weapons_type::shuriken)) {
    if (shuriken) shuriken->SetActive(true);
    if (axe) axe->SetActive(false);
  } else if (Carries(weapons_type::axe)) {
    if (shuriken) shuriken->SetActive(false);
    if (axe) axe->SetActive(true);
  }
  if (bow) bow->SetActive(false);
  if (arrow) arrow->SetActive(false);
  if (R_arm_spr_rnd) R_arm_spr_rnd->SetEnabled(true);
}

void PlayerWeaponController::SpearToBow() { weapon_change::SpearToBow(*this); }

void PlayerWeaponController::ShurikenToBow() {
  if (Carries(weapons_type::shuriken) || Carries(weapons_type::axe)) {
    if (shuriken) shuriken->SetActive(false);
    if (axe) axe->SetActive(false);
  }
  weapon_change::ShowBowReady(*this);
}

void PlayerWeaponController::AnyWeaponToBowEnd() { weapon_change::AnyWeaponToBowEnd(*this); }

void PlayerWeaponController::KillPlayer() {
  // The animator goes off first so that it no longer poses the rig when the weapon's own
  // KillPlayer runs.
  if (anim) anim->SetEnabled(false);
  switch (current_weapon_type) {
    case weapons_type::bow:
      if (player_aiming_bow) player_aiming_bow->KillPlayer();
      break;
    case weapons_type::spear:
      if (player_aiming_spear) player_aiming_spear->KillPlayer();
      break;
    case weapons_type::shuriken:
    case weapons_type::axe:
      if (player_aiming_shuriken) player_aiming_shuriken->KillPlayer();
      break;
  }
}

void PlayerWeaponController::PlayLaunchingArrowSound() { weapon_change::PlayLaunchingArrowSound(*this); }

// Holds the animation on its current frame and makes Update skip the touch. A scheduled
// CanChangeWeaponType is not cancelled and may arrive while frozen, which is why Update tests
// is_frozen separately.
void PlayerWeaponController::Freeze() {
  is_frozen = true;
  if (anim && anim->isActiveAndEnabled()) anim->speed = 0;
}

void PlayerWeaponController::UnFreeze() {
  is_frozen = false;
  if (anim) {
    if (anim->isActiveAndEnabled()) {
      anim->speed = 1;
    } else {
      anim->SetEnabled(false);
    }
  }
  // Freezing leaves current_weapon_type alone, so it still tells which aiming component needs its
  // call after the thaw; the bow needs none.
  if (current_weapon_type == weapons_type::spear && player_aiming_spear) {
    player_aiming_spear->ShowSpearAfterFreeze();
  }
  if ((current_weapon_type == weapons_type::shuriken || current_weapon_type == weapons_type::axe) &&
      player_aiming_shuriken) {
    player_aiming_shuriken->ShowShurikenAfterFreeze();
  }
}

}  // namespace game
