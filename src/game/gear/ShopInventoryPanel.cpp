#include "game/gear/ShopInventoryPanel.hpp"

#include <string>

#include "game/gear/Ledger.hpp"
#include "game/gear/PlayerInventory.hpp"

namespace game {

void ShopInventoryPanel::Awake() { instance = this; }

void ShopInventoryPanel::Start() { LoadInventory(); }

void ShopInventoryPanel::LoadInventory() {
  if (PlayerInventory::money_count < 0) Ledger::Apply({Ledger::RaiseTo("money_count", 0)});
  ShowBalance();
}

void ShopInventoryPanel::ShowBalance() {
  const std::string balance = std::to_string(PlayerInventory::money_count);
  if (money_count_text) money_count_text->text = balance;
  if (menu_money_count_text) menu_money_count_text->text = balance;
}

bool ShopInventoryPanel::Pay(int32_t price, std::span<const engine::PrefsStore::IntWrite> keys) {
  if (price < 0 || PlayerInventory::money_count < price) return false;
  // Checked again against the save as it commits: another copy of the game may have spent them.
  const engine::IntChange take = Ledger::Take("money_count", price);
  const bool paid = Ledger::Apply(std::span(&take, 1), keys) != Ledger::Outcome::kRefused;
  if (instance) instance->ShowBalance();
  return paid;
}

}  // namespace game
