#pragma once
// The battle's selected arrow kind and the scene's status tuning. The weapon-slot panel that
// changes the selection comes with the gear screens; until then the ordinary arrow stays chosen.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class PlayerWeapons;

class CurrentWeapon : public engine::Component {
 public:
  static inline engine::Ref<CurrentWeapon> instance;

  int current_weapon_id = 0;
  engine::Ref<PlayerWeapons> player_weapons;
  float fire_damage_per_second = 0;
  float fire_damage_duration = 0;
  float freezing_duration = 0;
  float poison_damage_per_second = 0;
  float poison_damage_duration = 0;

  void Awake() override { instance = this; }
};

}  // namespace game
