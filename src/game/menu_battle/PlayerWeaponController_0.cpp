/*
 * Sends one finger's drag to the aiming component of the weapon in hand and runs the timed change
 * between weapons. A change request stores the wanted weapon and either starts at once or waits
 * for the running change. SwitchWeapon() then locks touch control, drops a throw not yet released,
 * starts the animation and schedules the unlock. The functions exposed by name swap the visible
 * weapons and rely on `current_weapon_type` being the new weapon already.
 */
#include "game/menu_battle/PlayerWeaponController_0.hpp"

#include "engine/core/world.hpp"
#include "game/battle/FingerDrag.hpp"
#include "game/battle/WeaponChangeEvents.hpp"
#include "game/menu_battle/PlayerAimingBow_0.hpp"
#include "game/menu_battle/PlayerAimingShuriken_0.hpp"
#include "game/menu_battle/PlayerAimingSpear_0.hpp"

namespace game {
namespace {

// The animation trigger of a change from `from` to `to`; null where none plays.
const char* ChangeTrigger(PlayerWeaponController_0::weapons_type from,
                          PlayerWeaponController_0::weapons_type to) {
  using T = PlayerWeaponController_0::weapons_type;
  if (from == to) return nullptr;
  switch (to) {
    case T::bow:
      return from == T::spear ? "spear_to_bow" : "shuriken_to_bow";
    case T::spear:
      return from == T::bow ? "bow_to_spear" : "shuriken_to_spear";
    case T::shuriken:
    case T::axe:
      if (from == T::bow) return "bow_to_shuriken";
      if (from == T::spear) return "spear_to_shuriken";
      // What is left is a change between axe and shuriken, and one trigger serves both directions.
      return "axe_to_shuriken";
  }
  return nullptr;
}
}  // namespace

void PlayerWeaponController_0::Awake() {
  // SwitchWeapon() schedules and cancels this one by the same string; if the two differed, touch
  // control would stay locked after a change.
  Expose("CanChangeWeaponType", [this] { CanChangeWeaponType(); });
  Expose("SpearToBow", [this] { SpearToBow(); });
  Expose("ShurikenToBow", [this] { ShurikenToBow(); });
  Expose("AnyWeaponToBowEnd", [this] { AnyWeaponToBowEnd(); });
  Expose("BowToSpear", [this] { BowToSpear(); });
  Expose("BowToShuriken", [this] { BowToShuriken(); });
  Expose("SpearToShuriken", [this] { SpearToShuriken(); });
  Expose("ShurikenToSpear", [this] { ShurikenToSpear(); });
  Expose("AxeToShuriken", [this] { AxeToShuriken(); });
  Expose("BowToSpearEnd", [this] { BowToSpearEnd(); });
}

void PlayerWeaponController_0::Start() {
  player_aiming_bow = gameObject().GetComponent<PlayerAimingBow_0>();
  player_aiming_spear = gameObject().GetComponent<PlayerAimingSpear_0>();
  player_aiming_shuriken = gameObject().GetComponent<PlayerAimingShuriken_0>();
  if (player_aiming_bow) player_aiming_bow->Init();
  if (player_aiming_spear) player_aiming_spear->Init();
  if (player_aiming_shuriken) player_aiming_shuriken->Init();
  // This one clip's length times every change: both the turn of body and head and the lock on
  // touch control.
  if (anim) change_anim_length = anim->GetClipLength(spear_to_bow_anim);
}

void PlayerWeaponController_0::Update() {
  // During a change no touch is read, so the new weapon cannot be aimed before its time is up.
  if (can_change_weapon_type) TouchControl();
}

void PlayerWeaponController_0::TouchControl() {
  // A drag starts from a zero-length aim, which clears the last power: a tap shoots nothing.
  auto aim = [this](engine::Vec2 from, engine::Vec2 to) {
    switch (current_weapon_type) {
      case weapons_type::bow:
        if (player_aiming_bow) player_aiming_bow->RotateAimingBlog(from, to);
        break;
      case weapons_type::spear:
        if (player_aiming_spear) player_aiming_spear->RotateAimingBlog(from, to);
        break;
      case weapons_type::shuriken:
      case weapons_type::axe:
        if (player_aiming_shuriken) player_aiming_shuriken->RotateAimingBlog(from, to);
        break;
    }
  };
  // The weapon is looked up in each callback, not when the drag begins, so the release goes to the
  // weapon held at that moment.
  FollowFinger(
      *this, [this, aim] { aim(pos1, pos1); }, [this, aim] { aim(pos1, pos2); },
      [this] {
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
      });
}

void PlayerWeaponController_0::ActivateFirstWeapon() {
  // The flag lets the slot animation play only on a real move between slots: going from spear to
  // axe stays in the second slot and sets no trigger.
  if (!second_weapon_is_activated) return;
  second_weapon_is_activated = false;
  if (!weapon_1_slot_anim) return;
  weapon_1_slot_anim->ResetTrigger("first_weapon");
  weapon_1_slot_anim->ResetTrigger("second_weapon");
  weapon_1_slot_anim->SetTrigger("first_weapon");
}

void PlayerWeaponController_0::ActivateSecondWeapon() {
  if (second_weapon_is_activated) return;
  second_weapon_is_activated = true;
  if (weapon_1_slot_anim) weapon_1_slot_anim->SetTrigger("second_weapon");
}

void PlayerWeaponController_0::ChangeTo(weapons_type type) {
  // Only the latest request is kept: if spear and then axe are asked for during a change, the axe
  // alone follows.
  next_weapons_type = type;
  if (can_change_weapon_type) {
    SwitchWeapon();
  } else {
    qqq = true;  // applied when the running change ends
  }
}

void PlayerWeaponController_0::ChangeWeaponTypeToBow() {
  ActivateFirstWeapon();
  ChangeTo(weapons_type::bow);
}

void PlayerWeaponController_0::ChangeWeaponTypeToSpear() {
  ActivateSecondWeapon();
  ChangeTo(weapons_type::spear);
}

void PlayerWeaponController_0::ChangeWeaponTypeToShuriken() {
  ActivateSecondWeapon();
  ChangeTo(weapons_type::shuriken);
}

void PlayerWeaponController_0::ChangeWeaponTypeToAxe() {
  ActivateSecondWeapon();
  ChangeTo(weapons_type::axe);
}

void PlayerWeaponController_0::RotateToBowState() {
  if (body) world().tweens().RotateZ(*body, 0, change_anim_length);
  if (head) world().tweens().RotateZ(*head, 0, change_anim_length);
}

void PlayerWeaponController_0::RotateFromBowToAnyWeaponState() {
  // This also runs for changes that do not start from the bow, such as spear to shuriken.
  if (player_aiming_bow) player_aiming_bow->ResetBowString();
  RotateToBowState();
}

void PlayerWeaponController_0::SwitchWeapon() {
  // Turns still running from an earlier change would compete with the new ones for the same
  // rotation.
  if (head) world().tweens().CancelAll(*head);
  if (body) world().tweens().CancelAll(*body);
  if (anim) {
    anim->ResetTrigger("spear_to_bow");
    anim->ResetTrigger("bow_to_spear");
  }
  // An unlock left over from an earlier change would end this one too soon.
  CancelInvoke("CanChangeWeaponType");
  can_change_weapon_type = false;
  // A throw whose release frame the change cuts off never comes: the weapon stays throwable.
  if (player_aiming_spear) player_aiming_spear->CancelThrow();
  if (player_aiming_shuriken) player_aiming_shuriken->CancelThrow();

  const weapons_type target = next_weapons_type;
  const char* trigger = ChangeTrigger(current_weapon_type, target);
  if (trigger && anim) anim->SetTrigger(trigger);
  // A repeated choice sets no trigger but still locks for the full time. Bow to bow and spear to
  // spear also straighten the body, while shuriken to shuriken and axe to axe leave the pose
  // alone.
  if (target == weapons_type::bow) {
    RotateToBowState();
  } else if (target == weapons_type::spear || trigger) {
    if (anim) anim->SetEnabled(true);
    RotateFromBowToAnyWeaponState();
  }
  // The type changes now, not when the animation ends: ShowThrownInHand() and the weapons' reloads
  // read it in the meantime and must find the new weapon.
  current_weapon_type = target;
  Invoke("CanChangeWeaponType", change_anim_length);
}

void PlayerWeaponController_0::CanChangeWeaponType() {
  can_change_weapon_type = true;
  // A waiting request locks again within this same call, so no touch gets in between the two
  // changes. The flag is cleared first, or the same request would be repeated after each change.
  if (qqq) {
    qqq = false;
    SwitchWeapon();
  }
}

void PlayerWeaponController_0::PlayLaunchingArrowSound() {
  weapon_change::PlayLaunchingArrowSound(*this);
}

// The axe or the shuriken, whichever the hand now holds.
void PlayerWeaponController_0::ShowThrownInHand() {
  // Exactly one of the two is shown, so this serves changes to either weapon and in either
  // direction.
  const bool axe_in_hand = current_weapon_type == weapons_type::axe;
  if (axe) axe->SetActive(axe_in_hand);
  if (shuriken) shuriken->SetActive(!axe_in_hand);
}

void PlayerWeaponController_0::SpearToBow() {
  weapon_change::SpearToBow(*this);
}

void PlayerWeaponController_0::ShurikenToBow() {
  // The axe uses the shuriken's trigger on its way to the bow, so both are hidden whichever was
  // held.
  if (shuriken) shuriken->SetActive(false);
  if (axe) axe->SetActive(false);
  weapon_change::ShowBowReady(*this);
}

void PlayerWeaponController_0::AnyWeaponToBowEnd() {
  weapon_change::AnyWeaponToBowEnd(*this);
}

void PlayerWeaponController_0::BowToSpear() {
  weapon_change::BowToSpear(*this);
}

void PlayerWeaponController_0::BowToShuriken() {
  ShowThrownInHand();
  if (bow) bow->SetActive(false);
  if (arrow) arrow->SetActive(false);
  if (R_arm_spr_rnd) R_arm_spr_rnd->SetEnabled(true);
}

void PlayerWeaponController_0::SpearToShuriken() {
  if (spear) spear->SetActive(false);
  ShowThrownInHand();
}

void PlayerWeaponController_0::ShurikenToSpear() {
  // A change from the axe to the spear comes through here as well, hence both are hidden.
  if (axe) axe->SetActive(false);
  if (shuriken) shuriken->SetActive(false);
  if (spear) spear->SetActive(true);
}

void PlayerWeaponController_0::AxeToShuriken() {
  // From shuriken to axe this shows the axe, and from axe to shuriken the shuriken, since the type
  // has already changed.
  ShowThrownInHand();
}

}  // namespace game
