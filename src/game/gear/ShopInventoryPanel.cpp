/*
 * Shows and saves the coin balance, which itself lives in PlayerInventory::money_count. Code that
 * changes that number calls UpdateInventory afterwards, while purchases go through Pay, which is
 * static and works without a panel.
 */
#include "game/gear/ShopInventoryPanel.hpp"

#include <string>
#include <vector>

#include "engine/storage/player_prefs.hpp"
#include "game/gear/PlayerInventory.hpp"

namespace game {

void ShopInventoryPanel::Awake() { instance = this; }

void ShopInventoryPanel::Start() { LoadInventory(); }

void ShopInventoryPanel::LoadInventory() {
  if (PlayerInventory::money_count < 0) {
    PlayerInventory::money_count = 0;
    SaveCoinsCount();
  }
  ShowBalance();
}

void ShopInventoryPanel::UpdateInventory() {
  ShowBalance();
  SaveCoinsCount();
}

void ShopInventoryPanel::SaveCoinsCount() { engine::PlayerPrefs::SetInt("money_count", PlayerInventory::money_count); }

void ShopInventoryPanel::ShowBalance() {
  const std::string balance = std::to_string(PlayerInventory::money_count);
  if (money_count_text) money_count_text->text = balance;
  if (menu_money_count_text) menu_money_count_text->text = balance;
}

bool ShopInventoryPanel::Pay(int32_t price, std::span<const engine::PrefsStore::IntWrite> keys) {
  // A price equal to the balance is accepted: 100 coins pay for 100 and leave 0. A price of 0 also
  // passes.
  if (price < 0 || PlayerInventory::money_count < price) return false;
  PlayerInventory::money_count -= price;
  // The balance and the caller's keys are gathered into one list, because two separate writes
  // could be cut apart by a crash.
  std::vector<engine::PrefsStore::IntWrite> writes{{"money_count", PlayerInventory::money_count}};
  writes.insert(writes.end(), keys.begin(), keys.end());
  engine::PlayerPrefs::SetInts(writes);
  if (instance) instance->ShowBalance();
  return true;
}

}  // namespace game
