#pragma once
// What the menu's spear and its shuriken-and-axe share: the drag turned into a throw's aim and
// pose, the throw started on the body animation, the projectile created at the hand and pushed
// as from a full pull, and the reload. Each weapon keeps its own "can throw" flag.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/resources.hpp"

namespace game {

class PlayerWeaponController_0;

class MenuThrowAiming : public engine::Component {
 public:
  engine::Ref<PlayerWeaponController_0> player_weapon_controller;
  engine::Vec2 directionVector{1, 0};
  engine::Vec2 fingerVector;
  engine::Vec2 previous_fingerVector;
  engine::Vec2 vDistance;
  engine::Vec2 force;
  // Where the aiming tip starts.
  engine::Ref<engine::GameObject> trajectory_start_pos;
  float angle = 0;
  float power = 0;
  float distance = 0;

  void Rotating(engine::Vec2 pos2);

 protected:
  void Aim(engine::Vec2 pos1, engine::Vec2 pos2, bool can_throw);
  // Sets the throw's trigger once the pull is strong enough; the release frame comes later.
  void StartThrow(bool& can_throw, const char* trigger);
  // True once per started throw, at its release frame.
  bool TakePendingThrow();
  // Hides `held` and creates `tmpl` where `from` is, pushed along the aim as from a full pull;
  // null when there is nothing to throw.
  engine::GameObject* Throw(const engine::ObjectTemplate& tmpl, engine::GameObject* held,
                            const engine::GameObject* from, bool push);
  // The launch sound, and `reload` once the throw clip has nearly ended.
  void FinishThrow(const std::string& clip, const std::string& reload);
  void CancelPendingThrow(bool& can_throw, const char* trigger);

 private:
  bool throw_pending_ = false;
};

}  // namespace game
