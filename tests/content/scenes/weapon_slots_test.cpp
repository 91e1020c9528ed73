// The weapon slots of a real battle: what the save puts in them, what pressing them and shooting
// does to the selection and the stocks, the bonus arrows of helmet 17, and what the end of the
// battle writes back.
#include <array>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "content/scenes/level_fixture.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/ui/text.hpp"
#include "game/battle/PlayerAimingBow.hpp"
#include "game/battle/PlayerWeaponController.hpp"
#include "game/gear/CurrentWeapon.hpp"
#include "game/gear/PlayerWeapons.hpp"
#include "game/gear/SwitchWeapon.hpp"

namespace leveltest {
namespace {
using engine::PlayerPrefs;
using weapons_type = game::PlayerWeaponController::weapons_type;

// One step of a scripted battle. Only kPress and kShoot read n; the other kinds leave it at 0,
// which is why the table can write them as a bare {Act::kGameOver}.
struct Act {
  enum Kind { kPress, kShoot, kWait, kBonusBox, kGameOver, kExit } kind;
  int n = 0;  // the slot pressed, the arrows shot
};
Act Press(int slot) { return {Act::kPress, slot}; }
Act Shoot(int arrows) { return {Act::kShoot, arrows}; }
// Long enough for a change between the bow and the second weapon.
constexpr Act kWaitForChange{Act::kWait};

using Keys = std::vector<std::pair<const char*, int>>;

// One row of the table: the save before the battle, the acts played in it, and the state expected
// once the last act is done. Nothing is checked between acts, so a row that cares about an
// intermediate state has to end there.
struct SlotCase {
  const char* name;
  // Written to PlayerPrefs before the battle opens. Keys follow the pattern weapon_slots_<slot> =
  // kind and weapon_count_<kind> = stock, so {"weapon_slots_1", 3}, {"weapon_count_3", 5} puts
  // five arrows of kind 3 in slot 1.
  Keys save;
  std::vector<Act> acts;
  // Slot 0 goes with kind 0, the ordinary arrows, which have no stock. Any other slot must agree
  // with selected_kind, the kind the battle put there, which can differ from the saved one.
  int selected_slot;
  int selected_kind;
  weapons_type in_hand;
  // The stock labels of slots 1 and 2; null for a slot that is not shown.
  std::array<const char*, 2> labels;
  // PlayerPrefs values expected after the acts. A row that never reaches game over leaves this
  // empty unless the value is written during play, as "Hand" is.
  Keys stored;
};

// GoogleTest finds this overload by argument type and prints the row's name in a failure instead
// of the raw bytes of the struct.
void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.name; }

// LevelTest is already a fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class WeaponSlots : public LevelTest, public ::testing::WithParamInterface<SlotCase> {
 protected:
  // Goes through the CurrentWeapon instance on each call, so it may be used only after OpenBattle
  // has built the scene.
  game::PlayerWeapons& weapons() { return *game::CurrentWeapon::instance->player_weapons; }
  game::PlayerWeaponController& controller() { return *level().player->GetComponent<game::PlayerWeaponController>(); }

  // Plays one act against the running battle. Presses and shots run one frame afterwards so that
  // labels and selection can catch up before the next act or the checks.
  void Run(const Act& act) {
    switch (act.kind) {
      case Act::kPress:
        // Calls the slot's handler directly, so neither the layout of the buttons nor touch input
        // takes part in the result.
        weapons().weapon_slots[act.n]->GetComponent<game::SwitchWeapon>()->ChangehWeapon();
        Frames(1);
        break;
      case Act::kShoot: {
        auto* bow = level().player->GetComponent<game::PlayerAimingBow>();
        // The aim is set once and then all n arrows leave with no frame between them. A stock can
        // therefore run out in the middle of the loop, as with Shoot(27) on a stock of 27.
        bow->RotateAimingBlog({0, 0}, {-4, -1});
        for (int i = 0; i < act.n; ++i) bow->LunchArrow();
        Frames(1);
        break;
      }
      // Switching between bow and second weapon takes time, so a press made before it ends would
      // test an interrupted change instead of a finished one.
      case Act::kWait: Seconds(0.6f); break;
      case Act::kBonusBox: coins().AddBonusArrows(); break;
      case Act::kGameOver: KillPlayer(); break;
      case Act::kExit: pause().Exit2(); break;
    }
  }
};

TEST_P(WeaponSlots, SelectionStocksAndWhatTheBattleStores) {
  const SlotCase& c = GetParam();
  // The save has to be complete before OpenBattle, because the slots are filled from it as the
  // battle is built.
  for (const auto& [key, value] : c.save) PlayerPrefs::SetInt(key, value);
  OpenBattle();
  for (const Act& act : c.acts) Run(act);

  EXPECT_EQ(game::CurrentWeapon::instance->current_weapon_slot, c.selected_slot);
  EXPECT_EQ(game::CurrentWeapon::instance->current_weapon_id, c.selected_kind);
  EXPECT_EQ(controller().current_weapon_type, c.in_hand);
  // Slot 0 is left out because it has no stock label. Labels are stored from index 0, so slot 1
  // reads labels[0].
  for (int slot = 1; slot <= 2; ++slot) {
    const char* label = c.labels[slot - 1];
    SCOPED_TRACE(slot);
    // Shown or hidden is asserted first, so the text is compared only for a slot that is on
    // screen. An emptied slot counts as shown, with the label "0".
    ASSERT_EQ(weapons().weapon_slots[slot]->activeSelf(), label != nullptr);
    if (label) {
      EXPECT_EQ(weapons().arrows_count_text[slot]->text, label);
    }
  }
  for (const auto& [key, value] : c.stored) EXPECT_EQ(PlayerPrefs::GetInt(key), value) << key;
}

constexpr weapons_type kBow = weapons_type::bow;
constexpr weapons_type kSpear = weapons_type::spear;
constexpr const char* kHidden = nullptr;

// Helmet 17 lends 20 arrows of kind 4 for one battle. With 7 saved the battle starts at 27; five
// shots leave 22, 15 of them lent, so 22 - 15 = 7 is stored. After 27 shots nothing is left and 0
// is stored. With kind 4 in both slots each label shows 27, but the 20 must come off the shared
// stock once to get back to 7. Exit after game over must not take them off a second time either. A
// slot filled only for the battle keeps its old kind in the save.
INSTANTIATE_TEST_SUITE_P(
    Table, WeaponSlots,
    ::testing::Values(
        SlotCase{"ShotsSpendTheChosenKind",
                 {{"weapon_slots_1", 3}, {"weapon_count_3", 5}},
                 {Press(1), Shoot(2), {Act::kGameOver}},
                 1, 3, kBow, {"3", kHidden},
                 {{"weapon_count_3", 3}, {"weapon_slots_1", 3}}},
        SlotCase{"OrdinaryArrowsSpendNothing",
                 {{"weapon_slots_1", 3}, {"weapon_count_3", 5}},
                 {Press(1), Press(0), Shoot(4), {Act::kGameOver}},
                 0, 0, kBow, {"5", kHidden},
                 {{"weapon_count_3", 5}}},
        SlotCase{"AnEmptiedStockReturnsToSlotZeroAndTheSlotStaysShown",
                 {{"weapon_slots_1", 3}, {"weapon_count_3", 2}},
                 {Press(1), Shoot(2), Press(1), {Act::kGameOver}},
                 0, 0, kBow, {"0", kHidden},
                 {{"weapon_count_3", 0}}},
        SlotCase{"GameOverAloneStoresTheStocksLessTheUnspentHelmetArrows",
                 {{"current_helmet_id", 17}, {"weapon_slots_2", 4}, {"weapon_count_4", 7}},
                 {Press(2), Shoot(5), {Act::kGameOver}},
                 2, 4, kBow, {kHidden, "22"},
                 {{"weapon_count_4", 7}}},
        SlotCase{"GameOverThenExitStoresTheSameStocks",
                 {{"current_helmet_id", 17}, {"weapon_slots_2", 4}, {"weapon_count_4", 7}},
                 {Press(2), Shoot(5), {Act::kGameOver}, {Act::kExit}},
                 2, 4, kBow, {kHidden, "22"},
                 {{"weapon_count_4", 7}}},
        SlotCase{"HelmetArrowsAreSpentFirst",
                 {{"current_helmet_id", 17}, {"weapon_slots_2", 4}, {"weapon_count_4", 7}},
                 {Press(2), Shoot(27), {Act::kGameOver}},
                 0, 0, kBow, {kHidden, "0"},
                 {{"weapon_count_4", 0}}},
        SlotCase{"Helmet17FillsTheFirstFreeSlotForThisBattleOnly",
                 {{"current_helmet_id", 17}},
                 {{Act::kGameOver}},
                 0, 0, kBow, {"20", kHidden},
                 {{"weapon_count_4", 0}, {"weapon_slots_1", 0}}},
        SlotCase{"Helmet17FindsNoRoomBesideTwoOtherKinds",
                 {{"current_helmet_id", 17}, {"weapon_slots_1", 1}, {"weapon_count_1", 3}, {"weapon_slots_2", 2},
                  {"weapon_count_2", 4}},
                 {{Act::kGameOver}},
                 0, 0, kBow, {"3", "4"},
                 {{"weapon_count_1", 3}, {"weapon_count_2", 4}, {"weapon_count_4", 0}}},
        SlotCase{"Helmet17TakesTheSlotOfASpentKind",
                 {{"current_helmet_id", 17}, {"weapon_slots_1", 3}, {"weapon_slots_2", 4}},
                 {Press(1), Shoot(3), {Act::kGameOver}},
                 1, 4, kBow, {"17", kHidden},
                 {{"weapon_count_4", 0}, {"weapon_slots_1", 3}}},
        SlotCase{"AKindInBothSlotsLosesItsHelmetArrowsOnce",
                 {{"current_helmet_id", 17}, {"weapon_slots_1", 4}, {"weapon_slots_2", 4}, {"weapon_count_4", 7}},
                 {{Act::kGameOver}},
                 0, 0, kBow, {"27", "27"},
                 {{"weapon_count_4", 7}}},
        SlotCase{"ASpecialArrowTurnsTheSpearToTheBowAndSlotZeroBringsItBack",
                 {{"player_second_weapon", 1}, {"weapon_slots_1", 3}, {"weapon_count_3", 5}},
                 {Press(0), kWaitForChange, Press(1), kWaitForChange, Press(0), kWaitForChange},
                 0, 0, kSpear, {"5", kHidden},
                 {}},
        SlotCase{"ASpentStockBringsTheSpearBackByItself",
                 {{"player_second_weapon", 1}, {"weapon_slots_1", 3}, {"weapon_count_3", 2}},
                 {Press(0), kWaitForChange, Press(1), kWaitForChange, Shoot(2), kWaitForChange},
                 0, 0, kSpear, {"0", kHidden},
                 {}},
        SlotCase{"SlotZeroTogglesTheBowAndTheSecondWeapon",
                 {{"player_second_weapon", 1}},
                 {Press(0), kWaitForChange, Press(0), kWaitForChange},
                 0, 0, kBow, {kHidden, kHidden},
                 {{"Hand", 1}}}),
    [](const ::testing::TestParamInfo<SlotCase>& info) { return std::string(info.param.name); });

// No save keys are set here, so even slot 0 stays hidden: with no second weapon and no special
// arrows there is nothing to choose between.
TEST_F(LevelTest, NoSecondWeaponAndNoArrowsShowNoSlots) {
  OpenBattle();
  for (const auto& slot : game::CurrentWeapon::instance->player_weapons->weapon_slots) EXPECT_FALSE(slot->activeSelf());
}

// Continuing after death replaces the archer, while CurrentWeapon lives on. The test selects a
// special kind first, then checks that the selection, its controller link and the arrow effects
// have all moved to the new archer.
TEST_F(LevelTest, AContinueHandsTheSlotsToTheNewArcherOnOrdinaryArrows) {
  PlayerPrefs::SetInt("player_second_weapon", 1);
  PlayerPrefs::SetInt("weapon_slots_1", 3);
  PlayerPrefs::SetInt("weapon_count_3", 5);
  OpenBattle();
  game::CurrentWeapon& selection = *game::CurrentWeapon::instance;
  selection.player_weapons->weapon_slots[1]->GetComponent<game::SwitchWeapon>()->ChangehWeapon();
  // Without this guard the later check for kind 0 could pass simply because the press never
  // selected anything.
  ASSERT_EQ(selection.current_weapon_id, 3);
  KillPlayer();
  // The continue is granted only when the rewarded advert reports completion, so the test finishes
  // the advert by hand and then gives the new archer time to appear.
  score().ShowRewardVideoToContinue();
  ASSERT_TRUE(adverts().CompleteRewarded(true));
  Seconds(0.6f);

  // Fetched after the continue; a pointer taken earlier would belong to the archer that died.
  auto* fresh = level().player->GetComponent<game::PlayerWeaponController>();
  EXPECT_EQ(selection.player_weapon_controller.get(), fresh);
  // Back to ordinary arrows although all five of kind 3 are still in stock: the reset comes from
  // the continue, not from an empty slot.
  EXPECT_EQ(selection.current_weapon_id, 0);
  EXPECT_EQ(selection.current_weapon_slot, 0);
  ASSERT_EQ(selection.arrow_effects.size(), 6u);
  // The effects have to hang under the new archer, or they would stay attached to the old one.
  EXPECT_TRUE(selection.arrow_effects[2]->transform().IsChildOf(level().player->transform()));
  // A last press shows that the link works in practice: slot 0 must change the weapon of the new
  // controller.
  selection.player_weapons->weapon_slots[0]->GetComponent<game::SwitchWeapon>()->ChangehWeapon();
  EXPECT_EQ(fresh->current_weapon_type, weapons_type::spear);
}

// The hint is remembered in the "Hand" key, so it has to stay away after the scene is loaded
// again, not just for the rest of this battle.
TEST_F(LevelTest, TheHandHintShowsUntilTheFirstToggleAndNeverAgain) {
  PlayerPrefs::SetInt("player_second_weapon", 3);
  OpenBattle();
  game::PlayerWeapons& weapons = *game::CurrentWeapon::instance->player_weapons;
  ASSERT_TRUE(weapons.hand->activeSelf());
  weapons.weapon_slots[0]->GetComponent<game::SwitchWeapon>()->ChangehWeapon();
  EXPECT_FALSE(weapons.hand->activeSelf());
  // Stored by the toggle itself; no game over is needed to keep it.
  EXPECT_EQ(PlayerPrefs::GetInt("Hand"), 1);

  ASSERT_TRUE(world.LoadSceneNow("level1"));
  Frames(2);
  // Looked up again through the instance, because the reference above belongs to the scene that
  // was just replaced.
  EXPECT_FALSE(game::CurrentWeapon::instance->player_weapons->hand->activeSelf());
}

}  // namespace
}  // namespace leveltest
