#pragma once
// The single objects a battle's components find each other through: effects, sounds, the
// aiming tips, the weapon selection and slots, and the canvas of the controls.
#include "engine/core/world.hpp"
#include "game/gear/CurrentWeapon.hpp"
#include "game/gear/PlayerWeapons.hpp"

namespace content {

struct BattleServices {
  engine::Ref<engine::GameObject> canvas;
  engine::Ref<game::CurrentWeapon> current_weapon;
  engine::Ref<game::PlayerWeapons> player_weapons;
};

// The effects and sounds every fight has; the duel shows no aiming tips, and its poison bursts
// reach players too.
void AddEffectServices(engine::World& world, bool duel);
// Every fight's effects, sounds and aiming tips; the battle adds its weapons and coins.
void AddFightServices(engine::World& world);
BattleServices AddBattleServices(engine::World& world);
// Links a freshly built player archer and the battle's weapon slots and selection both ways.
void LinkPlayer(const BattleServices& services, engine::GameObject& player);

}  // namespace content
