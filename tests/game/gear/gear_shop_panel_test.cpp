// A gear panel sells and equips only the items its slots are bound to, at the prices it has.
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/gear/BowsPanel.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "support/temp_prefs.hpp"

namespace game {
namespace {
using I = PlayerInventory;

class GearShopBinding : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetQuiet(true);
    I::bows.assign(11, 0);
    I::bows[0] = I::bows[2] = 1;  // item 2 is owned, but its slot is bound to another
    I::current_bow_id = 0;
    I::money_count = 10000;
    // Slot 2 is bound to item 5, and only items 0 to 4 have prices.
    panel.slots.resize(11);
    for (int n = 0; n < 11; ++n) panel.slots[n].item = n == 2 ? 5 : n;
    panel.prices = {0, 100, 200, 300, 400};
  }
  void TearDown() override {
    I::bows.assign(11, 0);
    I::money_count = 0;
    engine::Log::SetQuiet(false);
  }

  testsupport::TempPrefs prefs;
  engine::World world;
  BowsPanel& panel = world.CreateObject("BowsPanel").AddComponent<BowsPanel>();
};

TEST_F(GearShopBinding, ItemsOutsideTheListWithAWrongSlotOrWithoutAPriceAreNeitherSoldNorEquipped) {
  for (int n : {-1, 2, 7, 11, 40}) {
    panel.Buy(n);
    panel.Equip(n);
  }
  EXPECT_EQ(I::money_count, 10000);
  EXPECT_EQ(I::bows, (std::vector<int32_t>{1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(I::current_bow_id, 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("money_count", -1), -1);
}

TEST_F(GearShopBinding, AWellBoundItemIsSoldAtItsOwnPrice) {
  engine::PlayerPrefs::SetInt("money_count", 10000);  // the balance in memory came from the save
  panel.Buy(3);
  EXPECT_EQ(I::money_count, 9700);
  EXPECT_EQ(I::bows[3], 1);
  EXPECT_EQ(I::current_bow_id, 3);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("money_count"), 9700);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("bow_3"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("current_bow_id"), 3);
}

}  // namespace
}  // namespace game
