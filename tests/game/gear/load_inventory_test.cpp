// The inventory loader against a first run and against damaged saves: every value no list can
// hold falls back to its default, in memory and in the save.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.hpp"
#include "engine/storage/player_prefs.hpp"
#include "game/gear/LoadInventory.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "support/temp_prefs.hpp"

namespace game {
namespace {
using engine::PlayerPrefs;
using I = PlayerInventory;

// LoadPlayerGoods fills static fields of PlayerInventory, which keep their values from one test to
// the next. Each test therefore sets its keys first, loads, and only then reads the fields.
class LoadInventoryTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetQuiet(true); }
  void TearDown() override { engine::Log::SetQuiet(false); }
  testsupport::TempPrefs prefs;
};

// Nothing is stored beforehand, so every value comes from the loader's defaults. No skill is -1
// and not 0, because 0 is the id of a real skill.
TEST_F(LoadInventoryTest, AFirstRunOwnsItemZeroOfEveryKindAndNoSkill) {
  LoadInventory::LoadPlayerGoods();
  EXPECT_EQ(I::money_count, 0);
  EXPECT_EQ(I::current_protective_skill, -1);
  EXPECT_EQ(PlayerPrefs::GetInt("current_protective_skill"), -1);
  // The starting items must be written to the save too, not just marked as owned in memory.
  for (const char* key : {"helmet_0", "bow_0", "spear_0", "shuriken_0", "axe_0"}) EXPECT_EQ(PlayerPrefs::GetInt(key), 1) << key;
  // These sizes also set the valid ids: 36 helmets means ids 0 to 35, which is why the repair
  // table uses 36 as a damaged helmet id.
  EXPECT_EQ(I::helmets.size(), 36u);
  EXPECT_EQ(I::bows.size(), 11u);
  EXPECT_EQ(I::spears.size(), 14u);
  EXPECT_EQ(I::shurikens.size(), 10u);
  EXPECT_EQ(I::axes.size(), 5u);
  EXPECT_EQ(I::protective_skills, std::vector<int32_t>(6, 0));
  EXPECT_EQ(I::helmets[0], 1);
  EXPECT_EQ(I::helmets[1], 0);
  EXPECT_EQ(I::weapon_slots, (std::vector<int32_t>{0, 0, 0}));
  EXPECT_EQ(I::weapon_counts, std::vector<int32_t>(7, 0));
  EXPECT_EQ(I::player_second_weapon, 0);
}

// The lists are static, so a loader that pushed values without clearing would leave 22 bows and 14
// counts after the second call.
TEST_F(LoadInventoryTest, ASecondLoadAssignsInsteadOfAppending) {
  PlayerPrefs::SetInt("bow_3", 1);
  LoadInventory::LoadPlayerGoods();
  LoadInventory::LoadPlayerGoods();
  EXPECT_EQ(I::bows.size(), 11u);
  EXPECT_EQ(I::bows[3], 1);
  EXPECT_EQ(I::weapon_counts.size(), 7u);
}

// Skill 0 must not be mistaken for a missing value and turned into -1. Ownership is an exact match
// with 1, so the 2 stored for helmet 4 loads as not owned.
TEST_F(LoadInventoryTest, AStoredSkillZeroStaysEquippedAndOwnedMeansTheValueOne) {
  PlayerPrefs::SetInt("current_protective_skill", 0);
  PlayerPrefs::SetInt("protective_skill_2", 1);
  PlayerPrefs::SetInt("helmet_4", 2);
  PlayerPrefs::SetInt("weapon_slots_1", 3);
  PlayerPrefs::SetInt("weapon_count_3", 12);
  LoadInventory::LoadPlayerGoods();
  EXPECT_EQ(I::current_protective_skill, 0);
  EXPECT_EQ(I::protective_skills[2], 1);
  EXPECT_EQ(I::helmets[4], 0);
  EXPECT_EQ(I::weapon_slots[1], 3);
  EXPECT_EQ(I::weapon_counts[3], 12);
}

// A damaged save entry, the static field it loads into and the value both must hold afterwards.
// The pointer stays valid since the fields live as long as the program.
struct Repair {
  const char* key;
  int stored;
  int32_t* field;
  int repaired;
};

void PrintTo(const Repair& r, std::ostream* os) { *os << r.key << "=" << r.stored; }

class LoadInventoryRepair : public LoadInventoryTest, public ::testing::WithParamInterface<Repair> {};

// Checks memory and save separately: a repair made only in the field would leave the bad value
// stored for the next start.
TEST_P(LoadInventoryRepair, ReplacesTheDamagedValueAndWritesTheRepairBack) {
  const Repair& r = GetParam();
  PlayerPrefs::SetInt(r.key, r.stored);
  LoadInventory::LoadPlayerGoods();
  EXPECT_EQ(*r.field, r.repaired);
  EXPECT_EQ(PlayerPrefs::GetInt(r.key), r.repaired);
}

// Most ids here are the first one past the end of their list, such as 14 for the 14 spears or 5
// for the 5 axes, so a bound that is off by one fails. Ids fall back to item 0, but the skill
// falls back to -1, because 0 would equip one.
INSTANTIATE_TEST_SUITE_P(
    Keys, LoadInventoryRepair,
    ::testing::Values(Repair{"money_count", -40, &I::money_count, 0},
                      Repair{"current_helmet_id", 36, &I::current_helmet_id, 0},
                      Repair{"current_bow_id", 50, &I::current_bow_id, 0},
                      Repair{"current_bow_id", -1, &I::current_bow_id, 0},
                      Repair{"current_spear_id", 14, &I::current_spear_id, 0},
                      Repair{"current_shuriken_id", 10, &I::current_shuriken_id, 0},
                      Repair{"current_axe_id", 5, &I::current_axe_id, 0},
                      Repair{"player_second_weapon", 4, &I::player_second_weapon, 0},
                      Repair{"current_protective_skill", 6, &I::current_protective_skill, -1},
                      Repair{"current_protective_skill", -2, &I::current_protective_skill, -1}),
    [](const ::testing::TestParamInfo<Repair>& info) {
      // Test names must be unique and take no minus sign, so the stored value is part of the name
      // and its sign is spelled out: the two bow cases become current_bow_id_50 and
      // current_bow_id_minus1.
      std::string name = std::string(info.param.key) + "_" + (info.param.stored < 0 ? "minus" : "") +
                         std::to_string(info.param.stored < 0 ? -info.param.stored : info.param.stored);
      return name;
    });

// Weapon kinds run from 0 to 6, so 7 is the first one outside. Kind 4 in slot 0 is within range
// and still goes back to 0, because that slot is fixed. A negative stock becomes 0.
TEST_F(LoadInventoryTest, SlotKindsAndStocksOutsideTheirRangesFallBack) {
  PlayerPrefs::SetInt("weapon_slots_1", 7);
  PlayerPrefs::SetInt("weapon_slots_2", -3);
  PlayerPrefs::SetInt("weapon_count_2", -5);
  PlayerPrefs::SetInt("weapon_slots_0", 4);  // the bow's own slot always holds the ordinary arrow
  LoadInventory::LoadPlayerGoods();
  EXPECT_EQ(I::weapon_slots, (std::vector<int32_t>{0, 0, 0}));
  EXPECT_EQ(PlayerPrefs::GetInt("weapon_slots_1"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("weapon_slots_2"), 0);
  EXPECT_EQ(I::weapon_counts[2], 0);
  EXPECT_EQ(PlayerPrefs::GetInt("weapon_count_2"), 0);
}

}  // namespace
}  // namespace game
