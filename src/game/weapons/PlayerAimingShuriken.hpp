#pragma once
// The shuriken and the axe in the player's hands. Only what the weapon controller calls exists
// yet; aiming and throwing come with the throwing weapons.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace game {

class PlayerAimingShuriken : public engine::Component {
 public:
  bool can_throw_shuriken = false;

  void RotateAimingBlog(engine::Vec2 /*pos1*/, engine::Vec2 /*pos2*/) {}
  void LaunchShuriken() {}
  void KillPlayer() {}
  void ShowShurikenAfterFreeze() {}
};

}  // namespace game
