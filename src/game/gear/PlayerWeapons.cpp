/*
 * Keeps the battle's working slots and stocks and shows them on the slot buttons. Loading copies
 * the inventory, adds the helmet's arrows and then shows the live slots; shots and the bonus box
 * change the copy, and saving writes the stocks out. Slot 0 is the bow with kind 0 and no stock,
 * while slots 1 and 2 hold kinds 1 to 6 or nothing. Stocks are indexed by kind, not by slot, so
 * two slots with one kind draw on the same number.
 */
#include "game/gear/PlayerWeapons.hpp"

#include <algorithm>
#include <string>

#include "engine/core/random.hpp"
#include "engine/storage/player_prefs.hpp"
#include "game/gear/CurrentWeapon.hpp"
#include "game/gear/Numbered.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/gear/SwitchWeapon.hpp"
#include "game/state/GlobalVariables.hpp"
#include "game/state/SplitValue.hpp"

namespace game {
namespace {
constexpr int kBonusHelmet = 17;
constexpr int kHelmetArrowKind = 4;
constexpr int kBonusArrows = 20;
// The bonus box hands out the kinds 1 to 5; 6 is sold only.
constexpr int kFirstBoxKind = 1, kLastBoxKind = 5;

bool IsSpecialKind(int kind) { return kind > 0 && kind < PlayerWeapons::kArrowKinds; }

// A kind for an empty slot, never the one the other slot holds: one kind in both slots would
// show one stock twice and count its bonus twice.
int DrawBoxKind(int other_slot_kind) {
  const bool exclude = other_slot_kind >= kFirstBoxKind && other_slot_kind <= kLastBoxKind;
  if (!exclude) return engine::Random::Range(kFirstBoxKind, kLastBoxKind + 1);
  // The upper bound is exclusive, so this draws from one kind fewer and steps over the other
  // slot's: with 3 there, 1 and 2 stay as drawn, while 3 and 4 become 4 and 5.
  const int kind = engine::Random::Range(kFirstBoxKind, kLastBoxKind);
  return kind >= other_slot_kind ? kind + 1 : kind;
}
}  // namespace

int PlayerWeapons::SlotKind(int slot) const { return slot >= 0 && slot < kSlots ? slots_[slot] : 0; }

int PlayerWeapons::Stock(int kind) const { return IsSpecialKind(kind) ? stocks_[kind] : 0; }

bool PlayerWeapons::IsLive(int slot) const { return IsSpecialKind(slots_[slot]) && stocks_[slots_[slot]] > 0; }

bool PlayerWeapons::HelmetGivesBonus() const {
  return OffersBattleExtras() && PlayerInventory::current_helmet_id == kBonusHelmet;
}

CurrentWeapon* PlayerWeapons::Selection() const { return CurrentWeapon::instance.get(); }

void PlayerWeapons::Start() {
  if (OffersBattleExtras() && !GlobalVariables::player_potision) {
    // The camera shows the field mirrored; the slots move to the player's side, readable.
    for (auto* mirrored : {WeaponsPanel.get(), Weapons_slots_canvas.get()}) {
      if (mirrored) mirrored->transform().SetLocalScale({-1, 1, 1});
    }
  }
  for (auto& button : weapon_slots) {
    if (button) button->SetActive(false);
  }
  LoadWeaponsFromPlayerInventory();
}

void PlayerWeapons::LoadWeaponsFromPlayerInventory() {
  slots_.fill(0);
  stocks_.fill(0);
  for (int s = 1; s < kSlots && s < static_cast<int>(PlayerInventory::weapon_slots.size()); ++s) {
    const int kind = PlayerInventory::weapon_slots[s];
    slots_[s] = IsSpecialKind(kind) ? kind : 0;
  }
  for (int k = 1; k < kArrowKinds && k < static_cast<int>(PlayerInventory::weapon_counts.size()); ++k) {
    stocks_[k] = std::max(0, PlayerInventory::weapon_counts[k]);
  }

  const int second = PlayerInventory::player_second_weapon;
  player_have_spear = second == 1;
  player_have_shuriken = second == 2;
  player_have_axe = second == 3;
  bool panel_needed = CarriesSecondWeapon();
  if (panel_needed && OffersBattleExtras() && engine::PlayerPrefs::GetInt("Hand") == 0) {
    if (hand) hand->SetActive(true);
    hand_is_active = true;
  }
  panel_needed = panel_needed || IsLive(1) || IsLive(2);
  // Can follow the panel decision: arrows put into a slot that was not live make the method show
  // that slot and the bow itself, and arrows joining a live slot mean the panel was needed
  // already.
  if (HelmetGivesBonus()) AddBonusArrowsFromHelmet();
  if (!panel_needed) return;
  ShowBowSlot();
  for (int s = 1; s < kSlots; ++s) {
    if (IsLive(s)) ShowSlot(s);
  }
}

void PlayerWeapons::ShowSlot(int slot) {
  const int kind = slots_[slot];
  if (engine::GameObject* button = weapon_slots[slot].get()) {
    button->SetActive(true);
    if (auto* choice = button->GetComponent<SwitchWeapon>()) choice->weapon_id = kind;
  }
  if (weapons_slot_img[slot] && kind < static_cast<int>(icons_of_all_weapons.size())) {
    weapons_slot_img[slot]->sprite = icons_of_all_weapons[kind];
  }
  if (slot > 0 && arrows_count_text[slot]) arrows_count_text[slot]->text = std::to_string(Stock(kind));
}

void PlayerWeapons::ShowBowSlot() { ShowSlot(0); }

void PlayerWeapons::RefreshStockLabels() {
  for (int s = 1; s < kSlots; ++s) {
    if (arrows_count_text[s]) arrows_count_text[s]->text = std::to_string(Stock(slots_[s]));
  }
}

// Prefers a live slot that already holds kind 4, then takes the first slot without arrows,
// replacing a kind whose stock ran out. An own stock of 5 becomes 25, of which 20 count as bonus.
void PlayerWeapons::AddBonusArrowsFromHelmet() {
  for (int s = 1; s < kSlots; ++s) {
    if (IsLive(s) && slots_[s] == kHelmetArrowKind) {
      stocks_[kHelmetArrowKind] = AddClamped(stocks_[kHelmetArrowKind], kBonusArrows);
      RefreshStockLabels();
      bonus_arrow_count = kBonusArrows;
      return;
    }
  }
  int room = 0;
  for (int s = 1; s < kSlots && room == 0; ++s) {
    if (!IsLive(s)) room = s;
  }
  if (room == 0) return;  // both slots offer other arrows
  slots_[room] = kHelmetArrowKind;
  stocks_[kHelmetArrowKind] = AddClamped(stocks_[kHelmetArrowKind], kBonusArrows);
  bonus_arrow_count = kBonusArrows;
  ShowSlot(room);
  RefreshStockLabels();
  ShowBowSlot();
}

void PlayerWeapons::AddBonusArrows() {
  ShowBowSlot();
  for (int s = 1; s < kSlots; ++s) {
    // kSlots - s is the other slot: 2 for 1, and 1 for 2. The second pass sees what the first
    // drew, so two empty slots get different kinds.
    if (slots_[s] == 0) slots_[s] = DrawBoxKind(slots_[kSlots - s]);
    stocks_[slots_[s]] = AddClamped(stocks_[slots_[s]], kBonusArrows);
    ShowSlot(s);
  }
  RefreshStockLabels();
}

void PlayerWeapons::SpendArrow(int arrow_id) {
  CurrentWeapon* current = Selection();
  if (!current || current->current_weapon_slot == 0 || !IsSpecialKind(arrow_id)) return;
  // Helmet arrows are spent before the player's own; SaveWeapons relies on this when it takes off
  // the unspent ones.
  if (HelmetGivesBonus() && arrow_id == kHelmetArrowKind && bonus_arrow_count > 0) --bonus_arrow_count;
  if (stocks_[arrow_id] > 0) --stocks_[arrow_id];
  RefreshStockLabels();
  // An exhausted kind sends the selection back to slot 0, where shots cost no stock.
  if (stocks_[arrow_id] <= 0) current->ChangeCurrentWeapon(0, 0);
}

void PlayerWeapons::SaveWeapons() {
  for (int s = 1; s < kSlots; ++s) {
    const int kind = slots_[s];
    // One write per kind, so a kind in both slots loses its helmet arrows once.
    if (!IsSpecialKind(kind) || (s == 2 && slots_[1] == kind)) continue;
    // With 5 own arrows and 20 from the helmet, 6 shots leave 19 in stock and 14 unspent, so 5 are
    // kept; 22 shots leave 3 and 0, so 3 are kept.
    const int unspent_bonus = HelmetGivesBonus() && kind == kHelmetArrowKind ? bonus_arrow_count : 0;
    const int32_t kept = std::max(0, stocks_[kind] - unspent_bonus);
    engine::PlayerPrefs::SetInt(Numbered("weapon_count_", kind), kept);
    // The inventory is filled from the save once per run, so it needs the new count here as well
    // as the store.
    if (kind < static_cast<int>(PlayerInventory::weapon_counts.size())) PlayerInventory::weapon_counts[kind] = kept;
  }
}

void PlayerWeapons::DisableHend() {
  // Loading shows the hint while this key is 0, so later battles start without it.
  engine::PlayerPrefs::SetInt("Hand", 1);
  if (hand) hand->SetActive(false);
}
}  // namespace game
