#pragma once
// Follows one finger on the battlefield and hands the drag to the aiming component of the weapon
// in hand; owns the weapon type, the animated change between bow and second weapon, the frozen
// state and the launch sound.
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/sprite_renderer.hpp"

namespace game {

class PlayerWeapons;
class PlayerAimingBow;
class PlayerAimingSpear;
class PlayerAimingShuriken;

class PlayerWeaponController : public engine::Component {
 public:
  enum class weapons_type : int32_t { bow = 0, spear = 1, shuriken = 2, axe = 3 };

  std::vector<const engine::AudioClip*> launching_arrow_sound;
  engine::Ref<PlayerWeapons> player_weapons;
  weapons_type current_weapon_type = weapons_type::bow;
  weapons_type first_weapons_type = weapons_type::bow;
  engine::Ref<engine::Animator> anim;
  // The clip whose length every weapon change lasts.
  std::string spear_to_bow_anim = "spear_to_bow";
  bool isAiming = false;
  engine::Vec2 pos1;
  engine::Vec2 pos2;
  engine::Ref<PlayerAimingBow> player_aiming_bow;
  engine::Ref<PlayerAimingSpear> player_aiming_spear;
  engine::Ref<PlayerAimingShuriken> player_aiming_shuriken;
  bool can_change_weapon_type = true;
  bool first_weapon_was_saved = false;
  bool qqq = false;
  engine::Ref<engine::GameObject> body, head;
  engine::Ref<engine::GameObject> bow, arrow, spear, shuriken, axe;
  engine::Ref<engine::SpriteRenderer> R_arm_spr_rnd;
  float change_anim_length = 0;
  int f_id = -1;
  bool is_level1 = true;
  engine::Vec3 screen;
  bool is_frozen = false;

  void Awake() override;
  void Start() override;
  void Update() override;

  void TouchControl();
  void SaveFirstWeaponType();
  void ChangeWeaponTypeToBow();
  void ChangeWeaponType();
  void SwitchWeapon();
  void CanChangeWeaponType();
  void BowToSpear();
  void BowToShuriken();
  void SpearToBow();
  void ShurikenToBow();
  void AnyWeaponToBowEnd();
  void BowToSpearEnd() {}
  virtual void KillPlayer();
  void PlayLaunchingArrowSound();
  void Freeze();
  void UnFreeze();
  bool isFrozen() const { return is_frozen; }

 protected:
  // What the weapon in hand does as a drag begins, moves and ends.
  void DragBegan();
  void DragMoved();
  void DragEnded();
  // Whether the player carries this second weapon (the bow always).
  bool Carries(weapons_type type) const;
  void RotateBackToRest(engine::GameObject& node, float seconds);
};

}  // namespace game
