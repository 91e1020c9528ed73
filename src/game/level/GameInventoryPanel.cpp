/*
 * Keeps the coins of one battle as a pair of numbers whose sum is the amount earned, and moves
 * them into the saved balance. LoadInventory starts the pair at a sum of zero, AddCoins raises it
 * and refreshes the text, and SaveCoinsCount pays only the part above credited_. DoubleCoins
 * settles first and then pays the sum again. Arrow calls pass to player_weapons and do nothing
 * without it.
 */
#include "game/level/GameInventoryPanel.hpp"

#include <string>

#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/storage/player_prefs.hpp"
#include "game/battle/FloatingTextController.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/gear/PlayerWeapons.hpp"
#include "game/gear/Player_statistics.hpp"
#include "game/state/SplitValue.hpp"

namespace game {
namespace {
using engine::PlayerPrefs;
}  // namespace

void GameInventoryPanel::LoadInventory() {
  // A random 500 gives money_count 500 and an offset of -500, so the battle opens at a sum of 0
  // while neither half reads 0.
  const int32_t a = -engine::Random::Range(1, mask_limit);
  money_count = -a;
  money_count_offset = a;
  credited_ = 0;
  doubled_ = false;
  if (PlayerInventory::money_count < 0) {
    PlayerInventory::money_count = 0;
    PlayerPrefs::SetInt("money_count", 0);
  }
  UpdateInventory();
}

int32_t GameInventoryPanel::EarnedCoins() const { return SplitSum(money_count, money_count_offset); }

void GameInventoryPanel::AddCoins(int count) {
  FloatingTextController::FloatingMoneyText(world(), "+" + std::to_string(count));
  SetSplit(money_count, money_count_offset, static_cast<int64_t>(EarnedCoins()) + count);
  UpdateInventory();
}

void GameInventoryPanel::UpdateInventory() {
  if (money_count_text) money_count_text->text = std::to_string(EarnedCoins());
}

void GameInventoryPanel::SaveInventory() {
  SaveCoinsCount();
  if (player_weapons) player_weapons->SaveWeapons();
}

void GameInventoryPanel::SaveCoinsCount() {
  const int32_t earned = EarnedCoins();
  // With 30 earned and 20 credited, 10 are paid; a repeated call finds 30 against 30 and stops
  // here.
  if (earned <= credited_) return;
  PlayerInventory::money_count = AddClamped(PlayerInventory::money_count, static_cast<int64_t>(earned) - credited_);
  PlayerPrefs::SetInt("money_count", PlayerInventory::money_count);
  credited_ = earned;
}

void GameInventoryPanel::DoubleCoins() {
  if (doubled_) return;
  doubled_ = true;
  SaveCoinsCount();  // the doubling pays the battle's coins once more, on top of a full first credit
  const int32_t e = EarnedCoins();
  Player_statistics::total_money_earned = AddClamped(Player_statistics::total_money_earned, e);
  PlayerInventory::money_count = AddClamped(PlayerInventory::money_count, e);
  // Both in one transaction: a crash never leaves the coins paid without the lifetime figure.
  PlayerPrefs::SetInts({{"money_count", PlayerInventory::money_count},
                        {"total_money_earned", Player_statistics::total_money_earned}});
  // With 40 earned the sum becomes 80, and credited_ follows it, so a later SaveCoinsCount pays
  // only coins won after the doubling.
  SetSplit(money_count, money_count_offset, static_cast<int64_t>(e) * 2);
  credited_ = EarnedCoins();
  UpdateInventory();
}

void GameInventoryPanel::Hide() { gameObject().SetActive(false); }

void GameInventoryPanel::Show() { gameObject().SetActive(true); }

void GameInventoryPanel::SpendArrow(int arrow_id) {
  if (player_weapons) player_weapons->SpendArrow(arrow_id);
}

void GameInventoryPanel::AddBonusArrows() {
  if (player_weapons) player_weapons->AddBonusArrows();
}

void GameInventoryPanel::AddBonusArrowsFromHelmet() {
  if (player_weapons) player_weapons->AddBonusArrowsFromHelmet();
}

}  // namespace game
