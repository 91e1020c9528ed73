/*
 * Keeps the slots of one kind of second weapon in step with the chosen item and the carried kind.
 * Start draws the slots and then applies the stored choice; after that, changes arrive through
 * Equip and BuyItem. Both use Choose, which touches only buttons, marks and the chosen number, and
 * leaves saving and re-dressing to its callers.
 */
#include "game/gear/SecondWeaponPanel.hpp"

#include "engine/storage/player_prefs.hpp"
#include "game/gear/ShopSound.hpp"
#include "game/gear/PlayerInventory.hpp"

namespace game {

// Another kind may have become the second weapon while this panel was closed, so its mark is
// checked each time it opens.
void SecondWeaponPanel::OnEnable() { UnEquipButton(); }

void SecondWeaponPanel::Start() {
  CheckSlots();
  SetCostText();
  // Switches on the equip button of every owned slot, the chosen one included, so it must run
  // before EquipItem switches that one off.
  CheckEquipment();
  if (PlayerInventory::player_second_weapon == Kind()) {
    // A chosen item that is not owned (a damaged save) gives way to item 0, which always is.
    const int chosen = List().current;
    EquipItem(Owned(chosen) ? chosen : 0);
  }
  CheckLocks();
}

void SecondWeaponPanel::EquipButton(int id, bool value) {
  if (id < 0 || id >= static_cast<int>(slots.size())) return;
  GearSlot& slot = slots[id];
  if (slot.equip_button) {
    slot.equip_button->SetEnabled(value);
    if (auto* picture = slot.equip_button->gameObject().GetComponent<engine::Image>()) picture->SetEnabled(value);
  }
  if (slot.equip_caption) slot.equip_caption->SetEnabled(value);
}

void SecondWeaponPanel::CheckEquipment() {
  for (int n = 0; n < static_cast<int>(slots.size()); ++n) {
    if (!Bound(n)) continue;
    ShowBuyGroup(n, !Owned(n));
    EquipButton(n, Owned(n));
  }
}

void SecondWeaponPanel::UnEquipButton() {
  if (PlayerInventory::player_second_weapon == Kind()) return;
  const int chosen = List().current;
  MarkEquipped(chosen, false);
  if (Owned(chosen)) EquipButton(chosen, true);
}

void SecondWeaponPanel::EquipItem(int id) {
  if (!Owned(id)) return;
  Choose(id);
  engine::PlayerPrefs::SetInt(List().current_key, id);
  Redress();
}

void SecondWeaponPanel::Equip(int n) {
  if (!Bound(n) || !Owned(n)) return;
  Choose(n);
  PlayerInventory::player_second_weapon = Kind();
  // The kind and its item are written together, so the save cannot hold the new kind with the old
  // item.
  engine::PlayerPrefs::SetInts({{"player_second_weapon", Kind()}, {List().current_key, n}});
  Redress();
  PlayShopSound(world(), button_click_sound);
}

void SecondWeaponPanel::BuyItem(int n) {
  // Both keys go along with the payment, so nothing below has to save them. When it fails, the
  // panel stays as it was.
  if (!PayFor(n, {{List().current_key, n}, {"player_second_weapon", Kind()}})) return;
  PlayShopSound(world(), buy_sound);
  ShowBuyGroup(n, false);
  Choose(n);
  PlayerInventory::player_second_weapon = Kind();
  Redress();
}

void SecondWeaponPanel::Choose(int n) {
  const GearList list = List();
  EquipButton(n, false);
  MarkEquipped(n, true);
  // Choosing the same item again must skip this, or the mark set just above would be taken off at
  // once.
  if (n != list.current) {
    MarkEquipped(list.current, false);
    if (Owned(list.current)) EquipButton(list.current, true);
  }
  // The field refers to the inventory's own number, so this changes it even through a const list.
  // It comes last because the lines above still need the old number.
  list.current = n;
}

}  // namespace game
