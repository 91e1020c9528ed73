#pragma once
// The battle's selection: the arrow kind the bow shoots and the slot it came from. It shows the
// selection and the effect on the nocked arrow, and asks the weapon controller to change between
// the bow and the second weapon. It also carries the scene's status tuning.
#include <array>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"

namespace game {

class PlayerWeaponController;
class PlayerWeapons;

class CurrentWeapon : public engine::Component {
 public:
  static inline engine::Ref<CurrentWeapon> instance;

  float fire_damage_per_second = 0;
  float fire_damage_duration = 0;
  float freezing_duration = 0;
  float poison_damage_per_second = 0;
  float poison_damage_duration = 0;
  int current_weapon_id = 0;
  int current_weapon_slot = 0;
  // Entry k - 1 belongs to arrow kind k.
  std::vector<engine::Ref<engine::GameObject>> arrow_effects;
  std::array<engine::Ref<engine::GameObject>, 3> slot_select_imgs;
  engine::Ref<engine::GameObject> second_weapon_select_img;
  engine::Ref<PlayerWeaponController> player_weapon_controller;
  engine::Ref<PlayerWeapons> player_weapons;
  engine::Ref<engine::Image> second_weapon_slot_img;
  engine::Ref<engine::GameObject> second_weapon;
  engine::Ref<engine::Animator> weapon_1_anim;

  void Awake() override { instance = this; }
  void Start() override;

  void ChangeCurrentWeapon(int id, int slot_id);
  void SwitchArrowEffects(int effect_id);
  // After a continue has handed over the new archer: back to ordinary arrows in slot 0.
  void Test();

 protected:
  // A press that comes when the archer cannot take it is dropped.
  virtual bool RefusesChange() const;

 private:
  void Highlight(int slot, bool shown);
  void ShowInHandOnBowSlot();
};

}  // namespace game
