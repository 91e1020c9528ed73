/*
 * Holds the chosen arrow kind and the slot it came from, and changes both together.
 * ChangeCurrentWeapon takes a press: a kind in stock goes to the bow with its effect, id 0 returns
 * to ordinary arrows and, when a second weapon is carried, changes the weapon in hand, and
 * anything else leaves the selection as it was. Start and Test put the selection back to slot 0.
 */
#include "game/gear/CurrentWeapon.hpp"

#include <string>

#include "engine/core/world.hpp"
#include "engine/render/vector_sprite.hpp"
#include "game/battle/PlayerWeaponController.hpp"
#include "game/gear/Numbered.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/gear/PlayerWeapons.hpp"
#include "game/state/SingleGameController_1.hpp"

namespace game {
namespace {
using weapons_type = PlayerWeaponController::weapons_type;
}  // namespace

void CurrentWeapon::Highlight(int slot, bool shown) {
  if (slot >= 0 && slot < static_cast<int>(slot_select_imgs.size()) && slot_select_imgs[slot]) {
    slot_select_imgs[slot]->SetActive(shown);
  }
  // Slot 0 is shared by the bow and the second weapon, so its second frame follows the first.
  if (slot == 0 && second_weapon_select_img) second_weapon_select_img->SetActive(shown);
}

void CurrentWeapon::Start() {
  Highlight(1, false);
  Highlight(2, false);
  current_weapon_id = 0;
  current_weapon_slot = 0;
  Highlight(0, true);
  std::string icon;
  switch (PlayerInventory::player_second_weapon) {
    case 1: icon = Numbered("Prefabs/Spears/Icons/spear_", PlayerInventory::current_spear_id); break;
    case 2: icon = Numbered("Prefabs/Shurikens/Icons/shuriken_", PlayerInventory::current_shuriken_id); break;
    case 3: icon = Numbered("Prefabs/Axes/Icons/axe_", PlayerInventory::current_axe_id); break;
    // Any other number means no second weapon, so its object is hidden and no icon is loaded.
    default:
      if (second_weapon) second_weapon->SetActive(false);
      return;
  }
  if (!second_weapon_slot_img) return;
  // An item without an icon of its own keeps the picture the scene gave the slot.
  if (auto sprite = world().resources().Load<engine::VectorSprite>(icon)) second_weapon_slot_img->sprite = sprite;
}

void CurrentWeapon::ShowInHandOnBowSlot() {
  if (!weapon_1_anim || !player_weapon_controller) return;
  // Both triggers are cleared first, so one left over from an earlier quick press cannot fire
  // after the new one.
  weapon_1_anim->ResetTrigger("first_weapon");
  weapon_1_anim->ResetTrigger("second_weapon");
  const bool second_in_hand = player_weapon_controller->current_weapon_type != weapons_type::bow;
  weapon_1_anim->SetTrigger(second_in_hand ? "second_weapon" : "first_weapon");
}

bool CurrentWeapon::RefusesChange() const {
  const auto* level = SingleGameController_1::instance.get();
  return level && level->isPlayerDead;
}

void CurrentWeapon::ChangeCurrentWeapon(int id, int slot_id) {
  if (RefusesChange()) return;
  Highlight(current_weapon_slot, false);
  PlayerWeapons* weapons = player_weapons.get();
  const bool carries_second = weapons && weapons->CarriesSecondWeapon();
  PlayerWeaponController* controller = player_weapon_controller.get();
  // Starts as the old slot: if neither branch below applies, for example kind 4 with no stock, the
  // frame switched off above comes back on.
  int highlighted = current_weapon_slot;
  if (weapons && weapons->Stock(id) >= 1) {
    // Special arrows are always shot from the bow; the weapon in hand is remembered.
    if (carries_second && controller) {
      controller->SaveFirstWeaponType();
      if (controller->current_weapon_type != weapons_type::bow) controller->ChangeWeaponTypeToBow();
    }
    // Must run before current_weapon_id changes, since SwitchArrowEffects compares against the old
    // id. For kind 3 it gets 2; with the id already 3, 3 == 2 + 1 would return and leave the old
    // effect showing.
    SwitchArrowEffects(id - 1);
    current_weapon_id = id;
    current_weapon_slot = slot_id;
    highlighted = slot_id;
  } else if (id == 0) {
    if (carries_second) {
      if (controller) controller->ChangeWeaponType();
      // Reads current_weapon_type, so it has to follow the change.
      ShowInHandOnBowSlot();
      if (weapons->hand_is_active) weapons->DisableHend();
    }
    SwitchArrowEffects(-1);
    current_weapon_id = 0;
    current_weapon_slot = 0;
    highlighted = 0;
  }
  Highlight(highlighted, true);
}

void CurrentWeapon::SwitchArrowEffects(int effect_id) {
  if (current_weapon_id == effect_id + 1) return;
  for (auto& effect : arrow_effects) {
    if (effect) effect->SetActive(false);
  }
  if (effect_id >= 0 && effect_id < static_cast<int>(arrow_effects.size()) && arrow_effects[effect_id]) {
    arrow_effects[effect_id]->SetActive(true);
  }
}

void CurrentWeapon::Test() {
  Highlight(1, false);
  Highlight(2, false);
  Highlight(0, true);
  const PlayerWeapons* weapons = player_weapons.get();
  const bool bow_slot_shown = weapons && weapons->weapon_slots[0] && weapons->weapon_slots[0]->activeSelf();
  if (bow_slot_shown && weapon_1_anim) {
    weapon_1_anim->ResetTrigger("first_weapon");
    weapon_1_anim->ResetTrigger("second_weapon");
    weapon_1_anim->SetTrigger("first_weapon");
  }
  current_weapon_id = 0;
  current_weapon_slot = 0;
}

}  // namespace game
