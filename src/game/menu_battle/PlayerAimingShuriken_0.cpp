/*
 * Throws the axe or the shuriken at the animation's release frame and shows the held one again on
 * reload. The axe is pushed as it is created, while the star first checks for an enemy it already
 * touches and is pushed only if it did not stick. Both functions are exposed by name, and the
 * reload is scheduled by that name.
 */
#include "game/menu_battle/PlayerAimingShuriken_0.hpp"

#include "engine/physics/rigidbody2d.hpp"
#include "game/menu_battle/PlayerWeaponController_0.hpp"
#include "game/weapons/ShurikenController.hpp"

namespace game {
namespace {
constexpr float kSpin = -400.0f;  // clockwise
}  // namespace

void PlayerAimingShuriken_0::Awake() {
  Expose("LaunchSimpleShuriken", [this] { LaunchSimpleShuriken(); });
  Expose("ShowShuriken", [this] { ShowShuriken(); });
}

bool PlayerAimingShuriken_0::AxeInHand() const {
  return player_weapon_controller && player_weapon_controller->current_weapon_type ==
                                         PlayerWeaponController_0::weapons_type::axe;
}

void PlayerAimingShuriken_0::LaunchSimpleShuriken() {
  // A release frame with no started throw, or after a cancelled one, throws nothing.
  if (!TakePendingThrow()) return;
  PlayerWeaponController_0* c = player_weapon_controller.get();
  // The axe too starts from the shuriken's place in the hand, not from its own.
  const engine::GameObject* from = c ? c->shuriken.get() : nullptr;
  engine::GameObject* thrown = nullptr;
  if (AxeInHand()) {
    // AxeInHand() is true only when there is a controller, so `c` is not null here.
    thrown = Throw(axe_bullet, c->axe.get(), from, true);
  } else {
    // Throw() still stores `force` when told not to push, and the star gets it below.
    thrown = Throw(shuriken_bullet, c ? c->shuriken.get() : nullptr, from, false);
    auto* star = thrown ? thrown->GetComponent<ShurikenController>() : nullptr;
    if (star) {
      star->counts_in_statistics = false;
      star->CollideWithEnemyImmediately();
    }
    // A star that struck at once is already held by what it struck.
    auto* body = thrown ? thrown->GetComponent<engine::Rigidbody2D>() : nullptr;
    if (body && !(star && star->isStack)) body->AddForce(force);
  }
  shurikenInstance = thrown;
  if (auto* body = thrown ? thrown->GetComponent<engine::Rigidbody2D>() : nullptr)
    body->AddTorque(kSpin);
  FinishThrow(shuriken_throw_anim, "ShowShuriken");
}

void PlayerAimingShuriken_0::ShowShuriken() {
  can_throw_shuriken = true;
  PlayerWeaponController_0* c = player_weapon_controller.get();
  if (!c) return;
  using T = PlayerWeaponController_0::weapons_type;
  // The weapon is looked up now, not at the throw: after a change to the bow during the reload
  // neither is shown, though the flag above is already raised.
  if (c->axe && c->current_weapon_type == T::axe) c->axe->SetActive(true);
  if (c->shuriken && c->current_weapon_type == T::shuriken) c->shuriken->SetActive(true);
}

}  // namespace game
