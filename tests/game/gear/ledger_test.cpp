// Every way coins and lifetime money change, at the edges of the 32 bits the save holds: worked
// in 64 bits and clamped, never wrapped round to a negative balance.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/log.hpp"
#include "engine/storage/player_prefs.hpp"
#include "game/gear/Ledger.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/gear/Player_statistics.hpp"
#include "game/gear/ShopInventoryPanel.hpp"
#include "game/level/GameInventoryPanel.hpp"
#include "game/shell/SocialButtons.hpp"
#include "game/shell/Velo_PurchaseButtonController.hpp"
#include "game/shell/shell_fixture.hpp"

namespace game {
namespace {
using engine::PlayerPrefs;

// The largest balance the save can hold, 2147483647; sums beyond it must stop here.
constexpr int32_t kTop = std::numeric_limits<int32_t>::max();

// The route by which the money changes; the switch in the test runs the matching game code for
// each.
enum class Way { kFreeCoins, kSisterApp, kBattle, kDoubling, kPurchase };

// Balance and lifetime earnings before the change, then the same two figures as expected after it.
struct MoneyCase {
  const char* name;
  Way way;
  int32_t balance, earned_total;
  int32_t balance_after, earned_total_after;
};

void PrintTo(const MoneyCase& c, std::ostream* os) { *os << c.name; }

class MoneyAtTheEdges : public ::testing::TestWithParam<MoneyCase> {
 protected:
  // The quiet setting is global, so TearDown has to turn it off again for the tests that follow.
  void SetUp() override { engine::Log::SetQuiet(true); }
  void TearDown() override { engine::Log::SetQuiet(false); }
  fixtures::ShellWorld shell;
};

TEST_P(MoneyAtTheEdges, IsClampedInMemoryAndInTheSave) {
  const MoneyCase& c = GetParam();
  // The save and the memory start equal, because a change is worked out from the saved balance and
  // not just from the one in memory.
  PlayerPrefs::SetInts({{"money_count", c.balance}, {"total_money_earned", c.earned_total}});
  PlayerInventory::money_count = c.balance;
  Player_statistics::total_money_earned = c.earned_total;
  switch (c.way) {
    case Way::kFreeCoins:
      shell.Add<Velo_PurchaseButtonController>("FreeCoins").CompleteMethod(true, "test");
      break;
    case Way::kSisterApp:
      shell.Add<SocialButtons>("SocialButtons").OpenApp1();  // 999 coins
      break;
    case Way::kBattle:
    // Both cases earn and save 100 coins; doubling then adds the same 100 again on top of the
    // saved result.
    case Way::kDoubling: {
      auto& panel = shell.Add<GameInventoryPanel>("GameInventoryPanel");
      // Gives the new panel one frame to start before any coins are added to it.
      shell.world.Tick(kFrame);
      panel.AddCoins(100);
      panel.SaveInventory();
      if (c.way == Way::kDoubling) panel.DoubleCoins();
      break;
    }
    case Way::kPurchase:
      ShopInventoryPanel::Pay(450, {});
      break;
  }
  EXPECT_EQ(PlayerInventory::money_count, c.balance_after);
  EXPECT_EQ(PlayerPrefs::GetInt("money_count"), c.balance_after);
  EXPECT_EQ(Player_statistics::total_money_earned, c.earned_total_after);
  EXPECT_EQ(PlayerPrefs::GetInt("total_money_earned"), c.earned_total_after);
}

// Near the top, 2147483600 + 100 would pass the limit by 53, so the balance stops at kTop. In the
// doubling row the battle brings kTop - 150 to kTop - 50, and the second 100 would overshoot; the
// lifetime total, at kTop - 50, is clamped as well. With 449 coins a price of 450 changes nothing,
// while 450 leaves exactly 0.
INSTANTIATE_TEST_SUITE_P(
    Table, MoneyAtTheEdges,
    ::testing::Values(
        MoneyCase{"FreeCoinsPay100", Way::kFreeCoins, 50, 0, 150, 0},
        MoneyCase{"FreeCoinsNearTheTopStopAtTheTop", Way::kFreeCoins, 2147483600, 0, kTop, 0},
        MoneyCase{"ASisterAppAtTheTopStaysThere", Way::kSisterApp, kTop - 10, 0, kTop, 0},
        MoneyCase{"ABattlesCoinsNearTheTopStopAtTheTop", Way::kBattle, kTop - 10, 0, kTop, 0},
        MoneyCase{"DoublingStopsBothFiguresAtTheTop", Way::kDoubling, kTop - 150, kTop - 50, kTop, kTop},
        MoneyCase{"APurchaseOfTheWholeBalanceLeavesZero", Way::kPurchase, 450, 7, 0, 7},
        MoneyCase{"APurchaseAtTheTopTakesItsPrice", Way::kPurchase, kTop, 7, kTop - 450, 7},
        MoneyCase{"APurchaseOneCoinShortIsRefused", Way::kPurchase, 449, 7, 449, 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Ledger, WithoutASaveTheChangeIsWorkedOutInMemoryWithTheSameClampAndFloor) {
  testsupport::FreshRun run;
  engine::Log::SetQuiet(true);
  engine::PlayerPrefs::Install(nullptr);
  PlayerInventory::money_count = 5;
  // Adding 5 to the largest 64-bit number would overflow even in 64 bits, so the clamp must hold
  // for this amount too. The result kUnsaved means that the change was made in memory but not
  // stored.
  EXPECT_EQ(Ledger::Apply({Ledger::Add("money_count", std::numeric_limits<int64_t>::max())}), Ledger::Outcome::kUnsaved);
  EXPECT_EQ(PlayerInventory::money_count, kTop);
  PlayerInventory::money_count = 449;
  EXPECT_EQ(Ledger::Apply({Ledger::Take("money_count", 450)}), Ledger::Outcome::kRefused);
  EXPECT_EQ(PlayerInventory::money_count, 449);
  // The store belongs to run, so it is installed again while run is still alive.
  engine::PlayerPrefs::Install(&run.prefs.store());
  engine::Log::SetQuiet(false);
}

TEST(Ledger, APurchaseTheSaveNoLongerCoversIsRefusedAndTheBalanceIsReadAgain) {
  testsupport::FreshRun run;
  PlayerInventory::money_count = 1000;                 // as this copy loaded it
  engine::PlayerPrefs::SetInt("money_count", 300);  // another copy spent meanwhile
  // Memory alone would cover the price, 1000 against 450, but the saved 300 decides. The refusal
  // also brings the balance in memory down to 300.
  EXPECT_FALSE(ShopInventoryPanel::Pay(450, {}));
  EXPECT_EQ(PlayerInventory::money_count, 300);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("money_count"), 300);
}

}  // namespace
}  // namespace game
