// The bonus box's arrows: each empty slot gets its own kind, the arrows stay in the stocks the
// battle writes back, and the kinds stay out of the slots of the next battle.
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/storage/player_prefs.hpp"
#include "game/gear/CurrentWeapon.hpp"
#include "game/gear/Numbered.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/gear/PlayerWeapons.hpp"
#include "support/temp_prefs.hpp"

namespace game {
namespace {
using I = PlayerInventory;

// The inventory is static and shared by all tests, so the slots and stocks are emptied both before
// and after each one.
class BonusBox : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetQuiet(true);
    I::weapon_slots = {0, 0, 0};
    I::weapon_counts.assign(7, 0);
    I::current_helmet_id = 0;
    I::player_second_weapon = 0;
  }
  void TearDown() override {
    I::weapon_slots = {0, 0, 0};
    I::weapon_counts.assign(7, 0);
    engine::Log::SetQuiet(false);
  }
  // The slots of a battle that has just started.
  PlayerWeapons& StartBattle() {
    // Each call makes a fresh battle object that takes its slots and stocks from the static
    // inventory. The tick lets its components start before a test uses them.
    engine::GameObject& object = world.CreateObject("CurrentWeapon");
    object.AddComponent<CurrentWeapon>();
    auto& weapons = object.AddComponent<PlayerWeapons>();
    world.Tick(1.0f / 60);
    return weapons;
  }

  // Declared before the world, so it is destroyed after it and the temporary settings outlast
  // every object in the world.
  testsupport::TempPrefs prefs;
  engine::World world;
};

TEST_F(BonusBox, NeverPutsOneKindInBothSlots) {
  // A clash of kinds would depend on the draw, so one seed proves little; forty give it many
  // chances to appear.
  for (int seed = 1; seed <= 40; ++seed) {
    engine::Random::Seed(seed);
    PlayerWeapons& weapons = StartBattle();
    weapons.AddBonusArrows();
    const int first = weapons.SlotKind(1), second = weapons.SlotKind(2);
    EXPECT_NE(first, second) << "seed " << seed;
    for (int kind : {first, second}) {
      EXPECT_GE(kind, 1);
      EXPECT_LE(kind, 5);
      EXPECT_EQ(weapons.Stock(kind), 20) << "seed " << seed;
    }
    // The tick completes the removal, so the next seed does not run beside the old battle.
    world.Destroy(&weapons.gameObject());
    world.Tick(1.0f / 60);
  }
}

TEST_F(BonusBox, AnEmptySlotBesideAShopKindGetsAnotherKind) {
  I::weapon_slots = {0, 3, 0};
  // Two arrows from the shop and twenty from the box make the 22 expected below, so the bonus adds
  // to the stock and does not replace it.
  I::weapon_counts[3] = 2;
  for (int seed = 1; seed <= 40; ++seed) {
    engine::Random::Seed(seed);
    PlayerWeapons& weapons = StartBattle();
    weapons.AddBonusArrows();
    EXPECT_EQ(weapons.SlotKind(1), 3);
    EXPECT_EQ(weapons.Stock(3), 22);
    EXPECT_NE(weapons.SlotKind(2), 3) << "seed " << seed;
    world.Destroy(&weapons.gameObject());
    world.Tick(1.0f / 60);
  }
}

TEST_F(BonusBox, ItsArrowsAreSavedButItsKindsLeaveTheSlotsWithTheBattle) {
  engine::Random::Seed(3);
  PlayerWeapons& weapons = StartBattle();
  weapons.AddBonusArrows();
  const int first = weapons.SlotKind(1), second = weapons.SlotKind(2);
  weapons.SaveWeapons();
  // Saving again must change nothing: the stock stays 20 and does not become 40.
  weapons.SaveWeapons();  // the pause menu's way out after the game over

  EXPECT_EQ(engine::PlayerPrefs::GetInt(Numbered("weapon_count_", first)), 20);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Numbered("weapon_count_", second)), 20);
  // The kinds in the slots came from the box, not the shop, so no slot may be written to the
  // settings.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("weapon_slots_1"));
  EXPECT_EQ(I::weapon_slots, (std::vector<int32_t>{0, 0, 0}));
  EXPECT_EQ(I::weapon_counts[first], 20);

  // The next battle starts with empty slots although the arrows are still in stock, so kind and
  // number are carried over separately.
  PlayerWeapons& next = StartBattle();
  EXPECT_EQ(next.SlotKind(1), 0);
  EXPECT_EQ(next.SlotKind(2), 0);
  EXPECT_EQ(next.Stock(first), 20);
}

}  // namespace
}  // namespace game
