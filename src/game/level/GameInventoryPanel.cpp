/*
 * Keeps the coins of the running battle as two split numbers and pays them into the saved balance
 * through the Ledger. `paid_` remembers how much of the earned sum has been handed over, so saving
 * again pays only what came in since. Arrow calls are passed on to the player's weapons, and do
 * nothing when none are linked.
 */
#include "game/level/GameInventoryPanel.hpp"

#include <string>

#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "game/battle/FloatingTextController.hpp"
#include "game/gear/Ledger.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/gear/PlayerWeapons.hpp"
#include "game/level/ScoreController.hpp"
#include "game/state/SplitValue.hpp"

namespace game {

void GameInventoryPanel::LoadInventory() {
  // The two parts start as opposite numbers: a draw of 7 gives 7 and -7, which add up to 0.
  const int32_t a = -engine::Random::Range(1, mask_limit);
  money_count = -a;
  money_count_offset = a;
  paid_ = 0;
  credited_ = 0;
  doubled_ = false;
  if (PlayerInventory::money_count < 0) Ledger::Apply({Ledger::RaiseTo("money_count", 0)});
  UpdateInventory();
}

int32_t GameInventoryPanel::EarnedCoins() const { return SplitSum(money_count, money_count_offset); }

void GameInventoryPanel::AddCoins(int count) {
  FloatingTextController::FloatingMoneyText(world(), "+" + std::to_string(count));
  // Widened before adding, so the sum cannot overflow 32 bits on its way to SetSplit.
  SetSplit(money_count, money_count_offset, static_cast<int64_t>(EarnedCoins()) + count);
  UpdateInventory();
  // Once the battle is settled, coins that still come in are settled as they come.
  if (ScoreController* score = ScoreController::instance.get()) score->SettleLateGains();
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
  // With 30 earned and 20 paid, 10 are owed; a second call finds nothing new and returns.
  if (earned <= paid_) return;
  const int64_t owed = int64_t{earned} - paid_;
  Credit({Ledger::Add("money_count", owed)}, owed);
  paid_ = earned;
}

void GameInventoryPanel::DoubleCoins() {
  if (doubled_) return;
  doubled_ = true;
  // With 50 earned and 30 paid, this pays the missing 20, the doubling pays 50 more, and the
  // battle then stands at 100 earned and 100 paid.
  SaveCoinsCount();  // the doubling pays the battle's coins once more, on top of a full first credit
  const int32_t e = EarnedCoins();
  // Both in one transaction: a crash never leaves the coins paid without the lifetime figure.
  Credit({Ledger::Add("money_count", e), Ledger::Add("total_money_earned", e)}, e);
  SetSplit(money_count, money_count_offset, int64_t{e} * 2);
  // Moved up to the doubled sum, or the next SaveCoinsCount would pay the second half again.
  paid_ = EarnedCoins();
  UpdateInventory();
}

void GameInventoryPanel::Credit(std::initializer_list<engine::IntChange> changes, int64_t coins) {
  // `credited_` grows only on kSaved, while `paid_` is moved by the callers whatever the outcome,
  // so the two can differ.
  if (Ledger::Apply(changes) == Ledger::Outcome::kSaved) credited_ = AddClamped(credited_, coins);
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
