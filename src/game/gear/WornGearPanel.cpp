/*
 * Keeps the slots, the chosen number and the saved number of a worn item in step. Start draws the
 * slots and settles the saved choice, and later changes come through Equip and BuyItem. All of
 * them mark the slot and set the number through Wear, which neither saves nor re-dresses the
 * archer.
 */
#include "game/gear/WornGearPanel.hpp"

#include "engine/storage/player_prefs.hpp"
#include "game/gear/ShopSound.hpp"

namespace game {
namespace {
void ShowButton(GearSlot& slot, bool shown) {
  if (slot.equip_button) slot.equip_button->gameObject().SetActive(shown);
}
}  // namespace

void WornGearPanel::Start() {
  CheckSlots();
  // Shows the equip button on the equipped item too, until CheckEquipItem below hides it.
  CheckEquipment();
  CheckEquipItem(List().current);
  SetCostText();
  CheckLocks();
}

void WornGearPanel::CheckEquipment() {
  for (int n = 0; n < static_cast<int>(slots.size()); ++n) {
    if (!Bound(n)) continue;
    ShowBuyGroup(n, !Owned(n));
    ShowButton(slots[n], Owned(n));
  }
}

void WornGearPanel::CheckEquipItem(int id) {
  if (Owned(id)) {
    EquipItem(id);
    return;
  }
  // The fallback is saved at once, so the next start finds item 0 and not the unowned number.
  const GearList list = List();
  list.current = 0;
  engine::PlayerPrefs::SetInt(list.current_key, 0);
  CheckEquipButtons(0);
}

void WornGearPanel::CheckEquipButtons(int id) {
  for (int n = 0; n < static_cast<int>(slots.size()); ++n) {
    if (!Bound(n)) continue;
    if (n == id) {
      ShowButton(slots[n], false);
      MarkEquipped(n, true);
    } else if (Owned(n)) {
      // An item that is not owned reaches neither branch and keeps its buy group without an equip
      // button.
      ShowButton(slots[n], true);
      MarkEquipped(n, false);
    }
  }
}

void WornGearPanel::EquipItem(int id) {
  if (Owned(id)) {
    Wear(id);
    engine::PlayerPrefs::SetInt(List().current_key, id);
  }
  Redress();
}

void WornGearPanel::Equip(int n) {
  if (!Bound(n) || !Owned(n)) {
    Redress();
    return;
  }
  Wear(n);
  engine::PlayerPrefs::SetInt(List().current_key, n);
  Redress();
  PlayShopSound(world(), button_click_sound);
}

void WornGearPanel::BuyItem(int n) {
  // The chosen number is saved with the payment, which is why no separate write follows as in
  // Equip.
  if (!PayFor(n, {{List().current_key, n}})) return;
  PlayShopSound(world(), buy_sound);
  ShowBuyGroup(n, false);
  Wear(n);
  Redress();
}

void WornGearPanel::Wear(int n) {
  CheckEquipButtons(n);
  // The list is a temporary, but its field refers to the inventory's number, so the assignment
  // lasts.
  List().current = n;
}

}  // namespace game
