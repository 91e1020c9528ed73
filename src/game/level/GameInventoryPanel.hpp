#pragma once
// The coin counter of a single-player battle: counts the coins earned in it, shows each gain,
// and settles them into the saved balance at the end. Arrow bookkeeping goes on to the slots.
#include <cstdint>
#include <initializer_list>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/storage/prefs_store.hpp"
#include "engine/ui/text.hpp"

namespace game {

class PlayerWeapons;

class GameInventoryPanel : public engine::Component {
 public:
  static inline engine::Ref<GameInventoryPanel> instance;

  // Earned coins = money_count + money_count_offset; gains and spendings move money_count only.
  int32_t money_count = 0;
  int32_t money_count_offset = 0;
  engine::Ref<engine::Text> money_count_text;
  engine::Ref<PlayerWeapons> player_weapons;
  // Largest size of the random mask (content sets it).
  int32_t mask_limit = 1 << 20;

  void Awake() override { instance = this; }
  void Start() override { LoadInventory(); }

  void LoadInventory();
  void AddCoins(int count);
  void UpdateInventory();
  void SaveInventory();
  // Credits what the balance has not had yet: a game over after a continue, or coins won by an
  // arrow still in flight at the first settlement, are never paid twice.
  void SaveCoinsCount();
  // The double-coins reward; once per battle.
  void DoubleCoins();
  void Hide();
  void Show();
  void SpendArrow(int arrow_id);
  void AddBonusArrows();
  void AddBonusArrowsFromHelmet();

  int32_t EarnedCoins() const;
  // How many coins of the battle the save has taken: a write that failed is not counted.
  int32_t CreditedCoins() const { return credited_; }
  bool coinsDoubled() const { return doubled_; }

 private:
  // Pays `coins` into the balance; they count as credited only if the save took them.
  void Credit(std::initializer_list<engine::IntChange> changes, int64_t coins);

  // How much of the earned coins the balance in memory holds, and how much of that the save.
  int32_t paid_ = 0;
  int32_t credited_ = 0;
  bool doubled_ = false;
};

}  // namespace game
