/*
 * Creates the spear at the animation's release frame, if a throw is pending, and makes the next
 * one ready through the reload scheduled by name.
 */
#include "game/menu_battle/PlayerAimingSpear_0.hpp"

#include "game/battle/ArrowControllerD.hpp"
#include "game/menu_battle/PlayerWeaponController_0.hpp"

namespace game {

void PlayerAimingSpear_0::Awake() {
  Expose("LaunchSimpleSpear", [this] { LaunchSimpleSpear(); });
  Expose("ShowSpear", [this] { ShowSpear(); });
}

void PlayerAimingSpear_0::LaunchSimpleSpear() {
  if (!TakePendingThrow()) return;
  // The held spear is both what gets hidden and where the new one appears; without it, Throw()
  // uses this object's own place.
  engine::GameObject* held =
      player_weapon_controller ? player_weapon_controller->spear.get() : nullptr;
  spearInstance = Throw(spear_bullet, held, held, true);
  if (engine::GameObject* thrown = spearInstance.get()) {
    if (auto* spear = thrown->GetComponent<ArrowControllerD>()) spear->counts_in_statistics = false;
  }
  FinishThrow(spear_throw_anim, "ShowSpear");
}

void PlayerAimingSpear_0::ShowSpear() {
  // The flag is raised even when the spear is not shown, so it can be thrown after a change back.
  can_throw_spear = true;
  PlayerWeaponController_0* c = player_weapon_controller.get();
  // After a change away from the spear the reload shows nothing.
  if (c && c->spear && c->current_weapon_type == PlayerWeaponController_0::weapons_type::spear) {
    c->spear->SetActive(true);
  }
}

}  // namespace game
