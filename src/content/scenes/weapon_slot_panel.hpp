#pragma once
// The battle's weapon slots under the player's archer: slot 0 the bow, whose picture shows the
// bow or the second weapon in hand; slots 1 and 2 the special arrows with their stocks; and
// the hand that teaches the toggle between the bow and the second weapon.
#include "content/scenes/battle_services.hpp"
#include <memory>
#include <string>

#include "engine/anim/animator_controller.hpp"
#include "engine/core/world.hpp"

namespace content {

// Builds the slots on `services.canvas` and hands them to the weapon slots and the selection.
void AddWeaponSlotPanel(engine::World& world, const BattleServices& services);
// The first slot's picture: triggers "first_weapon" and "second_weapon" show the child of that
// name and hide the other.
std::shared_ptr<const engine::AnimatorController> BowSlotAnimation();

// Where a row of slots sits on its parent, and the prefix that keeps the names of several rows
// apart.
struct SlotRowPlace {
  engine::Vec2 anchor{0, 0};
  engine::Vec2 centre;
  std::string prefix;
};
// One row of the three slots on `parent`, handed to `weapons` and `selection`; returns the row.
engine::GameObject& AddWeaponSlotRow(engine::World& world, engine::GameObject& parent, game::PlayerWeapons& weapons,
                                     game::CurrentWeapon& selection, const SlotRowPlace& place);

}  // namespace content
