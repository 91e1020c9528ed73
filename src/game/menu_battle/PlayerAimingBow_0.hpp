#pragma once
// The menu archer's bow: the battle's pose and force law with one plain arrow, no power shots,
// no stock and nothing counted.
#include "game/battle/BowAiming.hpp"

namespace game {

class PlayerWeaponController_0;

class PlayerAimingBow_0 : public BowAiming {
 public:
  PlayerAimingBow_0();

  engine::Ref<PlayerWeaponController_0> player_weapon_controller;

  void Init() { InitRig(); }
  void RotateAimingBlog(engine::Vec2 pos1, engine::Vec2 pos2) { AimFromDrag(pos1, pos2); }
  void LunchArrow();
  void LaunchSimpleArrow();
};

}  // namespace game
