#pragma once
// The single objects a battle's components find each other through: effects, sounds, the
// floating-text canvas, the weapon selection and the coin panel.
#include "engine/core/world.hpp"
#include "game/gear/CurrentWeapon.hpp"
#include "game/gear/PlayerWeapons.hpp"

namespace content {

struct BattleServices {
  engine::Ref<engine::GameObject> canvas;
  engine::Ref<game::CurrentWeapon> current_weapon;
  engine::Ref<game::PlayerWeapons> player_weapons;
};

// Every fight's effects, sounds and aiming tips; the battle adds its weapons and coins.
void AddFightServices(engine::World& world);
BattleServices AddBattleServices(engine::World& world);
// Hands the battle's weapon selection to a freshly built player archer.
void LinkPlayer(const BattleServices& services, engine::GameObject& player);

}  // namespace content
