/*
 * Runs the selling side of a shop panel over the inventory list that a derived panel supplies
 * through List. Buy filters out items that are unbound, unpriced, owned, locked or too dear, then
 * leaves the purchase to the derived BuyItem, for which PayFor charges the price and records
 * ownership. Slot, price and owned flag are matched by the same index, so slot n must carry item
 * n.
 */
#include "game/gear/GearShopPanel.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/gear/Numbered.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/gear/Player_statistics.hpp"
#include "game/gear/ShopInventoryPanel.hpp"
#include "game/gear/ShopSound.hpp"

namespace game {
namespace {
void ShowShopPart(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

// An item may have several locks, and the first unmet one in list order supplies the text. With
// locks {4, 4}, targets {100, 500} and value 340, item 4 passes the first and returns "Score 500
// in a battle: 340/500". Reaching a target exactly opens its lock.
std::string HeldLockText(const std::vector<int>& locks, const std::vector<int32_t>& targets, int item, int32_t value,
                         const LockGoal& goal) {
  const size_t count = std::min(locks.size(), targets.size());
  for (size_t i = 0; i < count; ++i) {
    if (locks[i] == item && value < targets[i]) {
      const std::string target = std::to_string(targets[i]);
      return goal.verb + target + goal.thing + ": " + std::to_string(value) + "/" + target;
    }
  }
  return {};
}

void GearShopPanel::SetCostText() {
  for (int n = 0; n < static_cast<int>(slots.size()); ++n) {
    if (ForSale(n) && slots[n].price_text) slots[n].price_text->text = std::to_string(prices[n]);
  }
}

void GearShopPanel::Buy(int n) {
  if (!ForSale(n) || Owned(n) || Locked(n)) return;
  if (PlayerInventory::money_count < prices[n]) return ShopInventoryPanel::RefuseTooFewCoins();
  BuyItem(n);
}

bool GearShopPanel::Owned(int n) const {
  const GearList list = List();
  return n >= 0 && n < static_cast<int>(list.owned.size()) && list.owned[n] == 1;
}

bool GearShopPanel::Locked(int n) const { return !Owned(n) && !HeldLock(n).empty(); }

std::string GearShopPanel::HeldLock(int n) const {
  return HeldLockText(lock_bestscore_slots, target_bestscore_values, n, Player_statistics::best_score, kBestScoreGoal);
}

bool GearShopPanel::Bound(int n) const {
  return n >= 0 && n < static_cast<int>(slots.size()) && n < static_cast<int>(List().owned.size()) &&
         slots[n].item == n;
}

bool GearShopPanel::ForSale(int n) const {
  // A negative price marks an item as not for sale; a price of 0 still counts as for sale.
  return Bound(n) && n < static_cast<int>(prices.size()) && prices[n] >= 0;
}

// Only logs. A badly bound slot stays in the grid, and Bound keeps it from being sold.
void GearShopPanel::CheckSlots() const {
  const int items = static_cast<int>(List().owned.size());
  if (static_cast<int>(slots.size()) != items) {
    engine::Log::Error(gameObject().name, ": ", slots.size(), " slots for ", items, " items");
  }
  for (int n = 0; n < static_cast<int>(slots.size()); ++n) {
    if (!Bound(n)) engine::Log::Error(gameObject().name, ": slot ", n, " is bound to item ", slots[n].item);
    else if (!ForSale(n) && !Owned(n)) engine::Log::Error(gameObject().name, ": item ", n, " has no price");
  }
  if (lock_bestscore_slots.size() != target_bestscore_values.size()) {
    engine::Log::Error(gameObject().name, ": best-score locks and targets differ in number");
  }
}

void GearShopPanel::CheckLocks() {
  for (int n = 0; n < static_cast<int>(slots.size()); ++n) {
    if (!Bound(n)) continue;
    const std::string lock = Owned(n) ? std::string() : HeldLock(n);
    GearSlot& slot = slots[n];
    ShowShopPart(slot.lock_cover, !lock.empty());
    if (slot.lock_text) slot.lock_text->text = lock;
    // This method hides the buy group but does not show it again, so it must run after any call
    // that shows the group of a locked item.
    if (!lock.empty()) ShowBuyGroup(n, false);
  }
}

void GearShopPanel::Redress() {
  // The redress method reads PlayerInventory, so the new choice must be stored there before this
  // call.
  if (EquipOnPlayer* archer = equip_on_player.get()) (archer->*List().redress)();
}

void GearShopPanel::ShowBuyGroup(int n, bool shown) {
  if (n >= 0 && n < static_cast<int>(slots.size())) ShowShopPart(slots[n].buy_group, shown && ForSale(n));
}

void GearShopPanel::MarkEquipped(int n, bool equipped) {
  if (n < 0 || n >= static_cast<int>(slots.size())) return;
  GearSlot& slot = slots[n];
  if (slot.image) slot.image->color = equipped ? kEquippedTint : engine::Color{1, 1, 1, 1};
  ShowShopPart(slot.equipped_mark, equipped);
}

// Does not check n itself: the caller must already know that the item is for sale, as Buy does.
bool GearShopPanel::PayFor(int n, std::initializer_list<engine::PrefsStore::IntWrite> keys) {
  const GearList list = List();
  const std::string owned_key = Numbered(list.owned_prefix, n);
  std::vector<engine::PrefsStore::IntWrite> writes{{owned_key, 1}};
  writes.insert(writes.end(), keys.begin(), keys.end());
  if (!ShopInventoryPanel::Pay(prices[n], writes)) return false;
  // Set only after Pay succeeds, so a failed payment leaves the item unowned. The list holds a
  // reference, so this changes the inventory itself.
  list.owned[n] = 1;
  return true;
}

}  // namespace game
