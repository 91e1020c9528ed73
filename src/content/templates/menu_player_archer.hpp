#pragma once
// The player's archer in the menu's battle: the battle archer's rig and held weapons with the
// menu's weapon controller and aiming components, which shoot menu arrows and throw the chosen
// spear, shuriken or axe. It never dies, so it has no health.
#include "content/templates/archer_rig.hpp"
#include "content/templates/player_archer.hpp"
#include "engine/core/world.hpp"

namespace game {
class PlayerWeaponController_0;
class PlayerAimingSpear_0;
class PlayerAimingShuriken_0;
}  // namespace game

namespace content {

struct MenuPlayerArcher {
  engine::GameObject* root;
  ArcherRig rig;
  HeldWeapons held;
  game::PlayerWeaponController_0* controller;
  game::PlayerAimingSpear_0* spear;
  game::PlayerAimingShuriken_0* shuriken;
};

MenuPlayerArcher BuildMenuPlayerArcher(engine::World& world);

}  // namespace content
