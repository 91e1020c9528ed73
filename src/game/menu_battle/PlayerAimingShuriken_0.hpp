#pragma once
// The menu archer's shuriken and axe, aimed and thrown by one component: both leave as from a
// full pull with a clockwise spin, the axe when it is in hand and the shuriken otherwise.
#include <string>

#include "engine/core/resources.hpp"
#include "game/menu_battle/MenuThrowAiming.hpp"

namespace game {

class PlayerAimingShuriken_0 : public MenuThrowAiming {
 public:
  // Set by the equipment.
  engine::ObjectTemplate shuriken_bullet, axe_bullet;
  engine::Ref<engine::GameObject> shurikenInstance;
  bool can_throw_shuriken = false;
  std::string shuriken_throw_anim = "throw_shuriken";

  void Awake() override;

  void Init() { can_throw_shuriken = true; }
  void RotateAimingBlog(engine::Vec2 pos1, engine::Vec2 pos2) {
    Aim(pos1, pos2, can_throw_shuriken);
  }
  void LaunchShuriken() { StartThrow(can_throw_shuriken, "throw_shuriken"); }
  void LaunchSimpleShuriken();
  void ShowShuriken();
  void CancelThrow() { CancelPendingThrow(can_throw_shuriken, "throw_shuriken"); }

 private:
  bool AxeInHand() const;
};

}  // namespace game
