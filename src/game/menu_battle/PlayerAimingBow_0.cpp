/*
 * Looses the menu archer's arrow: a drawn bow has its string let go and its nocked arrow hidden,
 * then the first entry of bullets is shot with the force of the current pull. With bullets empty,
 * neither shot nor sound follows.
 */
#include "game/menu_battle/PlayerAimingBow_0.hpp"

#include "game/menu_battle/PlayerWeaponController_0.hpp"

namespace game {
namespace {
constexpr float kPlayerAimingBow0MaxAngle = 65.0f;
}  // namespace

PlayerAimingBow_0::PlayerAimingBow_0() : BowAiming(kPlayerAimingBow0MaxAngle) {}

void PlayerAimingBow_0::LunchArrow() {
  if (!Drawn()) return;
  UndrawString();
  HideNockedArrow();
  LaunchSimpleArrow();
}

void PlayerAimingBow_0::LaunchSimpleArrow() {
  if (bullets.empty()) return;
  force = LaunchForce();
  bulletInstance = Shoot(bullets[0], force);
  if (player_weapon_controller) player_weapon_controller->PlayLaunchingArrowSound();
}

}  // namespace game
