#pragma once
// The menu archer's spear: the drag only aims it, every spear leaves as from a full pull at the
// throw animation's release frame, and a new one is in the hand as the animation ends.
#include <string>

#include "engine/core/resources.hpp"
#include "game/menu_battle/MenuThrowAiming.hpp"

namespace game {

class PlayerAimingSpear_0 : public MenuThrowAiming {
 public:
  // Set by the equipment.
  engine::ObjectTemplate spear_bullet;
  engine::Ref<engine::GameObject> spearInstance;
  std::string spear_throw_anim = "throw_spear";
  bool can_throw_spear = false;

  void Awake() override;

  void Init() { can_throw_spear = true; }
  void RotateAimingBlog(engine::Vec2 pos1, engine::Vec2 pos2) { Aim(pos1, pos2, can_throw_spear); }
  void LaunchSpear() { StartThrow(can_throw_spear, "throw_spear"); }
  void LaunchSimpleSpear();
  void ShowSpear();
  void CancelThrow() { CancelPendingThrow(can_throw_spear, "throw_spear"); }
};

}  // namespace game
