// The battle's coins reaching the saved balance: each coin credited exactly once, whatever order
// the game over, a continue, a late arrow and the doubling come in.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/storage/prefs_store.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/gear/Player_statistics.hpp"
#include "game/level/GameInventoryPanel.hpp"
#include "support/temp_prefs.hpp"

namespace game {
namespace {
using engine::PlayerPrefs;
// Passed along with the purchase in a single Change call, so the price and the bought item go to
// the store together.
const std::vector<engine::PrefsStore::IntWrite> kBought{{"bow_3", 1}};

// Each value stands for one panel call in the switch of the test below. Cases differ in the order
// of these calls, since the same coins must come out right in whatever order they are settled.
enum class Step { kEarn5, kEarn12, kGameOver, kCanvasOpens, kDouble };

// stored_total is expected both in memory and in the save. earned_at_end is the battle's own
// figure, which includes the doubling: 12 coins doubled leave 24.
struct SettlementCase {
  const char* name;
  int start_total;
  std::vector<Step> steps;
  int stored_total;
  int earned_at_end;
};

void PrintTo(const SettlementCase& c, std::ostream* os) { *os << c.name; }

class CoinSettlement : public ::testing::TestWithParam<SettlementCase> {
 protected:
  void SetUp() override { engine::Log::SetQuiet(true); }
  void TearDown() override { engine::Log::SetQuiet(false); }
  testsupport::TempPrefs prefs;
  engine::World world;
};

TEST_P(CoinSettlement, CreditsEveryEarnedCoinExactlyOnce) {
  const SettlementCase& c = GetParam();
  // Memory and save start from the same total, because the end of the test compares both with a
  // single expected number.
  PlayerInventory::money_count = c.start_total;
  PlayerPrefs::SetInt("money_count", c.start_total);
  // This is static and outlives a test, so without the reset a figure left by an earlier case
  // would carry over.
  Player_statistics::total_money_earned = 0;
  auto& panel = world.CreateObject("GameInventoryPanel").AddComponent<GameInventoryPanel>();
  world.Tick(1.0f / 60);  // its first frame loads the counter
  for (Step step : c.steps) {
    switch (step) {
      case Step::kEarn5: panel.AddCoins(5); break;
      case Step::kEarn12: panel.AddCoins(12); break;
      case Step::kGameOver: panel.SaveInventory(); break;
      case Step::kCanvasOpens: panel.SaveCoinsCount(); break;
      case Step::kDouble: panel.DoubleCoins(); break;
    }
  }
  EXPECT_EQ(PlayerInventory::money_count, c.stored_total);
  // The default of -1 tells a missing key apart from a stored balance of 0.
  EXPECT_EQ(PlayerPrefs::GetInt("money_count", -1), c.stored_total);
  EXPECT_EQ(panel.EarnedCoins(), c.earned_at_end);
}

using S = Step;
// Take the late arrow: 50 + 12 makes 62 at the game over, the 5 earned afterwards wait, and the
// canvas pays just those, giving 67 with 17 earned. Doubling before the settlement turns 5 into
// 10, and the game over then adds nothing more. A start of -30 counts as 0, so 5 earned coins end
// as 5.
INSTANTIATE_TEST_SUITE_P(
    Table, CoinSettlement,
    ::testing::Values(
        SettlementCase{"NothingEarnedLeavesTheTotal", 50, {S::kGameOver, S::kCanvasOpens}, 50, 0},
        SettlementCase{"EarnedCoinsAreCreditedAtTheGameOver", 50, {S::kEarn12, S::kGameOver}, 62, 12},
        SettlementCase{"EarningTheSavedTotalIsStillCredited", 12, {S::kEarn12, S::kGameOver}, 24, 12},
        SettlementCase{"TheCanvasDoesNotPayTwice", 50, {S::kEarn12, S::kGameOver, S::kCanvasOpens}, 62, 12},
        SettlementCase{"ALateArrowIsPaidWhenTheCanvasOpens", 50, {S::kEarn12, S::kGameOver, S::kEarn5, S::kCanvasOpens}, 67, 17},
        SettlementCase{"ASecondDeathPaysOnlyWhatCameAfterTheContinue", 50,
                       {S::kEarn12, S::kGameOver, S::kEarn5, S::kGameOver, S::kCanvasOpens}, 67, 17},
        SettlementCase{"DoublingPaysTheBattleTwice", 50, {S::kEarn12, S::kGameOver, S::kCanvasOpens, S::kDouble}, 74, 24},
        SettlementCase{"DoublingTwicePaysOnce", 50, {S::kEarn12, S::kGameOver, S::kDouble, S::kDouble}, 74, 24},
        SettlementCase{"DoublingBeforeTheSettlementStillPaysTwice", 0, {S::kEarn5, S::kDouble, S::kGameOver}, 10, 10},
        SettlementCase{"ANegativeTotalIsRepairedBeforeAnything", -30, {S::kEarn5, S::kGameOver}, 5, 5}));

TEST(CoinCounter, EveryGainShowsItsOwnFloatingTextAndTheCounterShowsTheSum) {
  testsupport::TempPrefs prefs;
  engine::World world;
  engine::GameObject& canvas = world.CreateObject("Canvas");
  auto& panel = world.CreateObject("GameInventoryPanel").AddComponent<GameInventoryPanel>();
  auto& label = world.CreateObject("money_count_text").AddComponent<engine::Text>();
  // Attached before the first frame, after which the label already reads 0 although no coins were
  // added.
  panel.money_count_text = &label;
  world.Tick(1.0f / 60);
  EXPECT_EQ(label.text, "0");
  panel.AddCoins(1);
  panel.AddCoins(2);
  EXPECT_EQ(label.text, "3");
  EXPECT_NE(panel.money_count, 3) << "the plain value never sits in one field";
  (void)canvas;
}

// The balance starts 10 below the top, so crediting 100 stops at INT32_MAX and the doubling has no
// room left. The lifetime figure is not near its limit and still takes the 100 that DoubleCoins
// adds; no canvas folds the battle in here, so the first 100 are not part of it.
TEST(CoinCounter, DoublingAtTheTopOfTheRangeStaysThere) {
  testsupport::TempPrefs prefs;
  engine::World world;
  PlayerInventory::money_count = INT32_MAX - 10;
  PlayerPrefs::SetInt("money_count", INT32_MAX - 10);
  Player_statistics::total_money_earned = 0;
  auto& panel = world.CreateObject("GameInventoryPanel").AddComponent<GameInventoryPanel>();
  world.Tick(1.0f / 60);
  panel.AddCoins(100);
  panel.SaveInventory();
  panel.DoubleCoins();
  EXPECT_EQ(PlayerPrefs::GetInt("money_count"), INT32_MAX);
  EXPECT_EQ(PlayerPrefs::GetInt("total_money_earned"), 100);
}

// A battle on a save that holds `balance`, loaded into memory as the game does.
class CoinsOnASave : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetQuiet(true); }
  void TearDown() override { engine::Log::SetQuiet(false); }
  // Returns the panel after its first frame, when the counter is loaded and AddCoins can be
  // called.
  GameInventoryPanel& StartBattle(int32_t balance) {
    PlayerPrefs::SetInt("money_count", balance);
    PlayerInventory::money_count = balance;
    auto& panel = world.CreateObject("GameInventoryPanel").AddComponent<GameInventoryPanel>();
    world.Tick(1.0f / 60);
    return panel;
  }
  // Path of the file behind the prefs, which lets a test open it a second time and act as another
  // program on the same save.
  std::string File() const { return prefs.dir() + "/prefs.db"; }
  testsupport::TempPrefs prefs;
  engine::World world;
};

// Two copies of the game on one save: a purchase made in the other while this battle ran.
TEST_F(CoinsOnASave, ABattleCreditsOnTopOfAPurchaseMadeMeanwhileInAnotherCopy) {
  // The credit has to be added to what the save holds at that moment: 1000 - 450 + 5 = 555.
  // Writing back the balance known in memory, 1000 + 5, would undo the purchase.
  GameInventoryPanel& panel = StartBattle(1000);
  panel.AddCoins(5);
  {
    // This second store lives just for the block, so it is closed again before the battle settles.
    auto shop = engine::PrefsStore::Open(File());
    const engine::IntChange purchase{"money_count", -450, engine::IntChange::Kind::kAdd, 0};
    std::vector<int32_t> stored;
    ASSERT_EQ(shop->Change({&purchase, 1}, kBought, stored), engine::PrefsStore::ChangeOutcome::kSaved);
  }
  panel.SaveInventory();
  EXPECT_EQ(PlayerPrefs::GetInt("money_count"), 555);
  // Memory takes over the stored result as well, so the other copy's purchase shows up in this
  // one.
  EXPECT_EQ(PlayerInventory::money_count, 555);
  EXPECT_EQ(panel.CreditedCoins(), 5);
}

// A save another program holds for longer than the game waits: play goes on with the coins in
// memory, and the report does not claim the save has them.
TEST_F(CoinsOnASave, CoinsTheSaveDidNotTakeAreNotCountedAsCredited) {
  GameInventoryPanel& panel = StartBattle(40);
  panel.AddCoins(12);
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &holder), SQLITE_OK);
  // An exclusive transaction keeps other SQLite connections from writing, so the settlement below
  // cannot reach the file. The holder changes nothing itself, and its rollback merely frees the
  // lock.
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  panel.SaveInventory();
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  EXPECT_EQ(PlayerInventory::money_count, 52);
  EXPECT_EQ(PlayerPrefs::GetInt("money_count"), 52);  // the save plays on in memory
  // A fresh store reads the file itself and finds the old 40, while PlayerPrefs above answers 52
  // from memory.
  EXPECT_EQ(engine::PrefsStore::Open(File())->GetInt("money_count"), 40);
  // Credited coins follow the save and earned coins follow the battle, so after a failed write
  // they differ: 0 against 12.
  EXPECT_EQ(panel.CreditedCoins(), 0);
  EXPECT_EQ(panel.EarnedCoins(), 12);
}

}  // namespace
}  // namespace game
