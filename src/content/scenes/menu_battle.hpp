#pragma once
// The small battle behind the main menu: the light archers and their spawner, the clean-up
// zones, the aiming tips, the player's menu archer dressed by EquipOnPlayer, and on `panel` the
// weapon buttons and the loadout (the weapon-slot and skill icons).
#include "engine/core/world.hpp"
#include "game/shell/ButtonSound.hpp"

namespace content {

void AddMenuBattle(engine::World& world, engine::GameObject& panel,
                   engine::Ref<game::ButtonSound> sound);

}  // namespace content
