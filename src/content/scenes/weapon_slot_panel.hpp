#pragma once
// The battle's weapon slots under the player's archer: slot 0 the bow, whose picture shows the
// bow or the second weapon in hand; slots 1 and 2 the special arrows with their stocks; and
// the hand that teaches the toggle between the bow and the second weapon.
#include "content/scenes/battle_services.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/core/world.hpp"

namespace content {

// Builds the slots on `services.canvas` and hands them to the weapon slots and the selection.
void AddWeaponSlotPanel(engine::World& world, const BattleServices& services);
// The first slot's picture: triggers "first_weapon" and "second_weapon" show the child of that
// name and hide the other.
std::shared_ptr<const engine::AnimatorController> BowSlotAnimation();

}  // namespace content
