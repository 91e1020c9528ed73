/*
 * Sells arrow packs and keeps the two extra slots in step between PlayerInventory, the saved
 * preferences and the widgets. PlayerInventory's static arrays hold the stock and the slots; the
 * panel changes them and then redraws from them. A purchase runs from Buy through BuyArrow, which
 * pays, raises the stock and tries to equip the kind. Slot changes finish in ShowEquipOffers,
 * which also refreshes the archer, so the arrays have to be written before it is called.
 */
#include "game/gear/ArrowPanel.hpp"

#include <limits>
#include <string>

#include "engine/core/world.hpp"
#include "engine/storage/player_prefs.hpp"
#include "game/gear/Numbered.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/gear/RefAt.hpp"
#include "game/gear/ShopInventoryPanel.hpp"
#include "game/gear/ShopSound.hpp"

namespace game {
namespace {
using I = PlayerInventory;
constexpr int kFirstSpecial = 1, kLastSpecial = 6;
constexpr int kExtraSlots[] = {1, 2};

bool IsSpecialArrowKind(int id) { return id >= kFirstSpecial && id <= kLastSpecial; }
// Kind 0 would match an empty slot, so callers pass a kind from 1 to 6.
bool InSlot(int id) { return I::weapon_slots[1] == id || I::weapon_slots[2] == id; }
}  // namespace

void ArrowPanel::Start() {
  LoadWeaponSlots();
  LoadArrowPanel();
}

void ArrowPanel::LoadWeaponSlots() {
  ShowSlot(0, 0);
  for (int s : kExtraSlots) {
    const int kind = I::weapon_slots[s];
    // The range test comes first because `kind` is then used as an index. A slot whose arrows have
    // run out is emptied as well.
    if (IsSpecialArrowKind(kind) && I::weapon_counts[kind] > 0) {
      ShowSlot(s, kind);
    } else {
      ShowSlot(s, 0);
      I::weapon_slots[s] = 0;  // in memory only: the key changes when the slot is next written
    }
  }
  ShowEquipOffers();
}

void ArrowPanel::LoadArrowPanel() {
  for (int k = kFirstSpecial; k <= kLastSpecial; ++k) {
    if (engine::Text* label = RefAt(arrows_count_text, k - 1)) label->text = "x " + std::to_string(I::weapon_counts[k]);
  }
}

void ArrowPanel::Buy(int id) {
  // Costs are indexed by the kind itself, not by k - 1 like the labels: selling kind 6 takes a
  // list of at least 7 entries.
  if (!IsSpecialArrowKind(id) || id >= static_cast<int>(arrows_cost.size())) return;
  if (I::money_count < arrows_cost[id]) return ShopInventoryPanel::RefuseTooFewCoins();
  BuyArrow(id);
}

void ArrowPanel::BuyArrow(int id) {
  if (!IsSpecialArrowKind(id) || id >= static_cast<int>(arrows_cost.size())) return;
  // Keeps the sum within 32 bits: a stock of 2147483642 can still take a pack of 5, one more arrow
  // cannot.
  if (I::weapon_counts[id] > std::numeric_limits<int32_t>::max() - kPack) return;
  const int32_t stock = I::weapon_counts[id] + kPack;
  const std::string key = Numbered("weapon_count_", id);
  const engine::PrefsStore::IntWrite writes[] = {{key, stock}};
  // The new stock goes to Pay along with the price, and the count in memory changes only after Pay
  // succeeds, so a refused payment leaves it as it was.
  if (!ShopInventoryPanel::Pay(arrows_cost[id], writes)) return;
  PlayShopSound(world(), buy_sound);
  I::weapon_counts[id] = stock;
  LoadArrowPanel();
  EquipArrow(id);
  // Needed even after EquipArrow, which returns without a redraw when both slots are taken: a
  // first pack must then still bring up its offer.
  ShowEquipOffers();
}

void ArrowPanel::EquipArrow(int id) {
  // A kind already in a slot is turned away, so the two slots never receive the same kind here.
  if (!IsSpecialArrowKind(id) || I::weapon_counts[id] < 1 || InSlot(id)) return;
  for (int s : kExtraSlots) {
    if (I::weapon_slots[s] != 0) continue;
    ShowSlot(s, id);
    I::weapon_slots[s] = id;
    engine::PlayerPrefs::SetInt(Numbered("weapon_slots_", s), id);
    PlayShopSound(world(), button_click_sound);
    ShowEquipOffers();
    return;
  }
}

void ArrowPanel::UnEquipArrow(int slot_id) {
  if (slot_id != 1 && slot_id != 2) return;
  if (I::weapon_slots[slot_id] == 0) return;
  ShowSlot(slot_id, 0);
  I::weapon_slots[slot_id] = 0;
  engine::PlayerPrefs::SetInt(Numbered("weapon_slots_", slot_id), 0);
  ShowEquipOffers();
}

// Kind 0 in slot 0 is the bow's own arrow; in slots 1 and 2 it means empty.
void ArrowPanel::ShowSlot(int slot, int kind) {
  if (engine::Image* icon = RefAt(weapons_slots_icons, slot)) {
    const bool empty = slot != 0 && kind == 0;
    // A kind beyond the icon list shows no sprite instead of reading past its end.
    icon->sprite = empty ? empty_slot_img : kind < static_cast<int>(icons_of_all_weapons.size()) ? icons_of_all_weapons[kind] : nullptr;
  }
  if (slot != 0) {
    if (engine::GameObject* clear = RefAt(delete_buttons, slot)) clear->SetActive(kind != 0);
  }
}

void ArrowPanel::ShowEquipOffers() {
  if (equip_on_player) equip_on_player->LoadWeaponSlots();
  const bool slot_free = I::weapon_slots[1] == 0 || I::weapon_slots[2] == 0;
  for (int k = kFirstSpecial; k <= kLastSpecial; ++k) {
    engine::Button* offer = RefAt(equip_arrow_buttons, k - 1);
    if (!offer) continue;
    // Hidden without stock or when already in a slot; with both slots taken it stays visible but
    // cannot be pressed.
    offer->gameObject().SetActive(I::weapon_counts[k] > 0 && !InSlot(k));
    offer->SetInteractable(slot_free);
    // Says why it cannot be pressed.
    if (auto* caption = offer->gameObject().GetComponentInChildren<engine::Text>(true)) {
      caption->text = slot_free ? "To a slot" : "Slots full";
    }
  }
}

}  // namespace game
