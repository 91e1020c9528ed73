#pragma once
// The menu archer's weapon controller: one finger on the field aims the weapon in hand, and the
// menu's weapon buttons change between the bow, the spear, the shuriken and the axe with the
// body animation. The menu archer never dies and nothing here is counted.
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/sprite_renderer.hpp"
#include "game/battle/PlayerWeaponController.hpp"

namespace game {

class PlayerAimingBow_0;
class PlayerAimingSpear_0;
class PlayerAimingShuriken_0;

class PlayerWeaponController_0 : public engine::Component {
 public:
  // The battle's values: bow 0, spear 1, shuriken 2, axe 3.
  using weapons_type = PlayerWeaponController::weapons_type;

  std::vector<const engine::AudioClip*> launching_arrow_sound;
  weapons_type current_weapon_type = weapons_type::bow;
  engine::Ref<engine::Animator> anim;
  // The clip whose length every weapon change lasts.
  std::string spear_to_bow_anim = "spear_to_bow";
  bool isAiming = false;
  engine::Vec2 pos1;
  engine::Vec2 pos2;
  engine::Ref<PlayerAimingBow_0> player_aiming_bow;
  engine::Ref<PlayerAimingSpear_0> player_aiming_spear;
  engine::Ref<PlayerAimingShuriken_0> player_aiming_shuriken;
  bool can_change_weapon_type = true;
  bool qqq = false;
  engine::Ref<engine::GameObject> body, head;
  engine::Ref<engine::SpriteRenderer> R_arm_spr_rnd;
  engine::Ref<engine::GameObject> bow, arrow, spear, shuriken, axe;
  float change_anim_length = 0;
  int f_id = -1;
  weapons_type next_weapons_type = weapons_type::bow;
  // The menu's first weapon button: "first_weapon" while the bow is chosen, "second_weapon"
  // while a thrown weapon is.
  engine::Ref<engine::Animator> weapon_1_slot_anim;
  bool second_weapon_is_activated = false;

  void Awake() override;
  void Start() override;
  void Update() override;

  void TouchControl();
  void ChangeWeaponTypeToBow();
  void ChangeWeaponTypeToSpear();
  void ChangeWeaponTypeToShuriken();
  void ChangeWeaponTypeToAxe();
  void SwitchWeapon();
  void CanChangeWeaponType();
  void PlayLaunchingArrowSound();

  // Change-animation events.
  void SpearToBow();
  void ShurikenToBow();
  void AnyWeaponToBowEnd();
  void BowToSpear();
  void BowToShuriken();
  void SpearToShuriken();
  void ShurikenToSpear();
  void AxeToShuriken();
  // The battle's change clips, which the menu shares, end on it; there is nothing left to do.
  void BowToSpearEnd() {}

 private:
  void ActivateFirstWeapon();
  void ActivateSecondWeapon();
  void ChangeTo(weapons_type type);
  void RotateToBowState();
  void RotateFromBowToAnyWeaponState();
  void ShowThrownInHand();
};

}  // namespace game
