#pragma once
// The run report's weapons section: the battle's selection, the weapon in hand and the slots.
#include <nlohmann/json.hpp>

#include "engine/core/world.hpp"
#include "game/battle/PlayerWeaponController.hpp"

namespace content {

nlohmann::json WeaponsReport(engine::World& world);
// "bow", "spear", "shuriken" or "axe".
const char* WeaponName(game::PlayerWeaponController::weapons_type type);

}  // namespace content
