/*
 * Collects the state of the player's weapons into a JSON object, reading through
 * CurrentWeapon::instance to the controller and slots it refers to.
 */
#include "content/weapons_report.hpp"

#include "game/battle/PlayerWeaponController.hpp"
#include "game/gear/CurrentWeapon.hpp"
#include "game/gear/PlayerWeapons.hpp"

namespace content {
using weapons_type = game::PlayerWeaponController::weapons_type;

// There is no default label, so a compiler can warn when the enum gains a value; bow shares the
// final return with any value no case matches.
const char* WeaponName(weapons_type type) {
  switch (type) {
    case weapons_type::spear: return "spear";
    case weapons_type::shuriken: return "shuriken";
    case weapons_type::axe: return "axe";
    case weapons_type::bow: break;
  }
  return "bow";
}

nlohmann::json WeaponsReport(engine::World&) {
  nlohmann::json weapons = nlohmann::json::object();
  const game::CurrentWeapon* selection = game::CurrentWeapon::instance.get();
  // Keys are written only for what exists: with no selection the result is {}, and without a
  // controller or slots their keys are absent.
  if (!selection) return weapons;
  weapons["selected_slot"] = selection->current_weapon_slot;
  weapons["selected_kind"] = selection->current_weapon_id;
  if (const auto* controller = selection->player_weapon_controller.get()) {
    weapons["in_hand"] = WeaponName(controller->current_weapon_type);
  }
  if (const game::PlayerWeapons* slots = selection->player_weapons.get()) {
    weapons["bonus_arrow_count"] = slots->bonus_arrow_count;
    nlohmann::json list = nlohmann::json::array();
    for (int s = 0; s < game::PlayerWeapons::kSlots; ++s) {
      // Stock is asked for by this kind, not by the slot index.
      const int kind = slots->SlotKind(s);
      const bool shown = slots->weapon_slots[s] && slots->weapon_slots[s]->activeSelf();
      list.push_back({{"kind", kind}, {"stock", slots->Stock(kind)}, {"shown", shown}});
    }
    weapons["slots"] = list;
  }
  return weapons;
}

}  // namespace content
