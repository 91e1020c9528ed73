// The shop of the main menu as a player uses it: taps on its tabs and buttons, on a seeded save.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "content/tuning/shop_tuning.hpp"
#include "engine/scene/render_system.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/ui_survey.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/gear/EquipOnPlayer.hpp"
#include "game/gear/GearShopPanel.hpp"
#include "game/gear/HelmetsPanel.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/shell/ExitScript2.hpp"
#include "game/state/GlobalVariables.hpp"
#include "shell_scene_fixture.hpp"
#include "support/case_name.hpp"
#include "support/screen_pixels.hpp"

namespace content {
namespace {
using fixtures::ShellScene;
using Keys = std::vector<std::pair<std::string, int>>;

// OpenShop relaunches the game on a seeded save and taps through to a tab. The tests then tap shop
// buttons and compare three views of the result: the stored keys, the game's live state and what
// is on screen.
class Shop : public ::testing::Test {
 protected:
  // A later launch on a save seeded with `keys`, the shop opened on `tab`.
  void OpenShop(const Keys& keys, const char* tab) {
    // Keys not listed keep what the save already holds, so a second OpenShop in one test carries
    // on from the purchases of the first.
    for (const auto& [key, value] : keys) engine::PlayerPrefs::SetInt(key, value);
    game.Restart();
    game.Open("level0");
    game.Frames(2);
    game.Tap("Shop");
    game.Tap(tab);
  }
  // On screen and pressable: shown, switched on and interactable.
  bool Offered(const std::string& name) const {
    // Stricter than Shown: a button can be on screen and still be disabled, as an arrow kind's
    // button is while both slots are taken. The image is checked only if the object has one.
    engine::GameObject* object = game.world->Find(name);
    if (!object) return false;
    const auto* button = object->GetComponent<engine::Button>();
    const auto* face = object->GetComponent<engine::Image>();
    return button && button->enabled() && button->interactable() && (!face || face->enabled());
  }
  engine::Color TintOf(const std::string& slot) const {
    return game.world->Find(slot)->GetComponent<engine::Image>()->color;
  }
  // The buttons on screen lie whole on it and none covers another.
  void ExpectButtonsClear(engine::Vec2 screen) const {
    const auto controls = engine::SurveyUi(game.world->System<engine::EventSystem>()).controls;
    // Without enough controls the pair checks below would pass on a shop or menu that had not come
    // up.
    ASSERT_GT(controls.size(), 8u);
    // Half a pixel of tolerance absorbs rounding in the layout. On a screen 1920 wide, a right
    // edge at 1920.4 passes and one at 1920.6 fails.
    constexpr float kSlack = 0.5f;
    for (size_t i = 0; i < controls.size(); ++i) {
      const engine::Rect& a = controls[i].pixels;
      const std::string name = controls[i].control->gameObject().name;
      EXPECT_TRUE(a.min.x >= -kSlack && a.min.y >= -kSlack && a.max.x <= screen.x + kSlack &&
                  a.max.y <= screen.y + kSlack)
          << name << " runs off the screen";
      // Starting at i + 1 compares each pair once and no button with itself.
      for (size_t j = i + 1; j < controls.size(); ++j) {
        const engine::Rect& b = controls[j].pixels;
        // Both axes must overlap by more than the slack. With one button ending at x = 100 and the
        // next starting at 99.7, the test 99.7 < 99.5 fails, so they count as clear.
        const bool overlap = a.min.x < b.max.x - kSlack && b.min.x < a.max.x - kSlack &&
                             a.min.y < b.max.y - kSlack && b.min.y < a.max.y - kSlack;
        EXPECT_FALSE(overlap) << name << " and " << controls[j].control->gameObject().name << " overlap";
      }
    }
  }
  // A key that was never written reads as -1, so a purchase that stored nothing cannot match the
  // values expected here.
  static void ExpectStored(const Keys& keys) {
    for (const auto& [key, value] : keys) EXPECT_EQ(ShellScene::Stored(key.c_str()), value) << key;
  }

  ShellScene game;
};

// Buying: every kind the shop sells, with a balance above, equal to and below the price.
struct Purchase {
  const char* what;
  const char* tab;
  const char* button;
  // Taken from the tuning tables, so a change of price needs no change here.
  int price;
  Keys bought;  // the keys the purchase stores besides the balance
};
// Buying also equips. Each row expects the ownership key and the key of the current choice, and a
// spear, shuriken or axe sets player_second_weapon to 1, 2 or 3 as well. Arrows differ: a pack
// adds five to the stock and, on an empty save, takes slot 1.
const Purchase kPurchases[] = {
    {"helmet 1", "HelmetsTab", "Helmet_1_Buy", tuning::kHelmetPrices[1], {{"helmet_1", 1}, {"current_helmet_id", 1}}},
    {"bow 2", "BowsTab", "Bow_2_Buy", tuning::kBowPrices[2], {{"bow_2", 1}, {"current_bow_id", 2}}},
    {"spear 1", "SpearsTab", "Spear_1_Buy", tuning::kSpearPrices[1],
     {{"spear_1", 1}, {"current_spear_id", 1}, {"player_second_weapon", 1}}},
    {"shuriken 3", "ShurikensTab", "Shuriken_3_Buy", tuning::kShurikenPrices[3],
     {{"shuriken_3", 1}, {"current_shuriken_id", 3}, {"player_second_weapon", 2}}},
    {"axe 1", "AxesTab", "Axe_1_Buy", tuning::kAxePrices[1], {{"axe_1", 1}, {"current_axe_id", 1}, {"player_second_weapon", 3}}},
    {"arrows of kind 3", "ArrowsTab", "Arrow_3_Buy", tuning::kArrowPackPrices[3], {{"weapon_count_3", 5}, {"weapon_slots_1", 3}}},
    {"skill 2", "SkillsTab", "Skill_2_Buy", tuning::kSkillPrices[2], {{"protective_skill_2", 1}, {"current_protective_skill", 2}}},
};
struct Balance {
  const char* name;
  // Added to the price to get the starting balance, so one coin decides whether the purchase goes
  // through.
  int over_price;
};
const Balance kBalances[] = {{"above", 1}, {"equal", 0}, {"below", -1}};
void PrintTo(const Purchase& c, std::ostream* os) { *os << c.what; }
void PrintTo(const Balance& c, std::ostream* os) { *os << c.name; }

// The two tables are combined, so seven purchases with three balances give 21 tests.
class Buying : public Shop, public ::testing::WithParamInterface<std::tuple<Purchase, Balance>> {};

TEST_P(Buying, TakesThePriceAndStoresWhatWasBoughtOnlyWhenTheBalanceCoversIt) {
  const auto& [purchase, balance] = GetParam();
  // For a price of 100 the balances are 101, 100 and 99. The first two must end at 1 and 0, and
  // the last must stay at 99.
  const int start = purchase.price + balance.over_price;
  OpenShop({{"money_count", start}}, purchase.tab);
  game.Tap(purchase.button);
  const bool affordable = balance.over_price >= 0;
  const int left = affordable ? start - purchase.price : start;
  // The balance lives in three places, the save, the static count and the label, and a purchase
  // must leave all of them equal.
  EXPECT_EQ(ShellScene::Stored("money_count"), left);
  EXPECT_EQ(game::PlayerInventory::money_count, left);
  EXPECT_EQ(game.TextOf("ShopMoneyCount"), std::to_string(left));
  // A purchase the balance cannot pay is answered, never ignored.
  EXPECT_EQ(game.audio->PlayCount("refused_sound"), affordable ? 0 : 1);
  for (const auto& [key, value] : purchase.bought) {
    if (affordable) {
      EXPECT_EQ(ShellScene::Stored(key.c_str()), value) << key;
    } else {
      // The save was seeded with the balance alone, so a refused purchase must leave these keys
      // without the bought values.
      EXPECT_NE(ShellScene::Stored(key.c_str()), value) << key;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shop, Buying, ::testing::Combine(::testing::ValuesIn(kPurchases), ::testing::ValuesIn(kBalances)),
                         [](const auto& info) {
                           // Test names may hold letters, digits and underscores, so the words of
                           // the description are joined into one name first.
                           return testsupport::NameFromWords(std::get<0>(info.param).what) + "_" +
                                  std::get<1>(info.param).name;
                         });

TEST_F(Shop, ABoughtHelmetIsEquippedAtOnceAndTheMenuShowsTheNewBalanceOnTheWayBack) {
  // Helmet 3 starts owned and worn, so the purchase has to take the equipped mark from one slot
  // and give it to another.
  OpenShop({{"money_count", 1000}, {"helmet_3", 1}, {"current_helmet_id", 3}}, "HelmetsTab");
  game.Tap("Helmet_5_Buy");
  ExpectStored({{"helmet_5", 1}, {"current_helmet_id", 5}});
  EXPECT_TRUE(game.Shown("Helmet_5_Equipped"));
  EXPECT_FALSE(game.Shown("Helmet_5_Equip"));
  // The tint is a second sign of the equipped state, apart from the label, and both have to change
  // together.
  EXPECT_EQ(TintOf("Helmet_5"), game::GearShopPanel::kEquippedTint);
  // The helmet worn before is owned, not equipped, and can be put on again.
  EXPECT_TRUE(Offered("Helmet_3_Equip"));
  EXPECT_FALSE(game.Shown("Helmet_3_Equipped"));
  game.Tap("ShopBack");
  EXPECT_TRUE(game.Shown("MainPanel"));
  // The main menu has its own balance label, which must follow what was spent in the shop.
  EXPECT_EQ(game.TextOf("MoneyCount"), std::to_string(1000 - tuning::kHelmetPrices[5]));
}

// Locks: by best score, apples and headshots; owning an item lifts every lock on it.
struct LockCase {
  const char* what;
  Keys save;
  const char* tab;
  const char* slot;
  const char* lock_text;  // empty: not locked
};
// The cases sit on both sides of each limit: 59 locks helmet 4 and 60 opens it. Helmet 30 has two
// conditions, so each is missed by one in turn while the other is met, and the text must name the
// one still missing with its progress.
const LockCase kLocks[] = {
    {"a best score below the target locks helmet 4", {{"best_score", 59}}, "HelmetsTab", "Helmet_4", "Score 60 in a battle: 59/60"},
    {"the target reached opens helmet 4", {{"best_score", 60}}, "HelmetsTab", "Helmet_4", ""},
    {"owning helmet 3 lifts its lock below the target", {{"helmet_3", 1}}, "HelmetsTab", "Helmet_3", ""},
    {"owning helmet 5 leaves the lock of helmet 12", {{"helmet_5", 1}}, "HelmetsTab", "Helmet_12", "Score 100 in a battle: 0/100"},
    {"too few apples lock helmet 6", {{"total_apples_count", 4}}, "HelmetsTab", "Helmet_6", "Hit 5 apples: 4/5"},
    {"too few headshots lock helmet 9", {{"total_headshots_count", 9}}, "HelmetsTab", "Helmet_9", "Make 10 headshots: 9/10"},
    {"an owned helmet is never shown locked", {{"helmet_9", 1}}, "HelmetsTab", "Helmet_9", ""},
    {"helmet 30 stays locked by headshots once the score is reached",
     {{"best_score", 250}, {"total_headshots_count", 99}}, "HelmetsTab", "Helmet_30", "Make 100 headshots: 99/100"},
    {"helmet 30 stays locked by the score once the headshots are made",
     {{"best_score", 249}, {"total_headshots_count", 100}}, "HelmetsTab", "Helmet_30", "Score 250 in a battle: 249/250"},
    {"helmet 30 opens when both are reached", {{"best_score", 250}, {"total_headshots_count", 100}}, "HelmetsTab",
     "Helmet_30", ""},
    {"a best score below the target locks bow 7", {{"best_score", 79}}, "BowsTab", "Bow_7", "Score 80 in a battle: 79/80"},
    {"a best score below the target locks spear 6", {{"best_score", 49}}, "SpearsTab", "Spear_6", "Score 50 in a battle: 49/50"},
};

void PrintTo(const LockCase& c, std::ostream* os) { *os << c.what; }

class Locks : public Shop, public ::testing::WithParamInterface<LockCase> {};

TEST_P(Locks, ShowWhyTheSlotIsLockedAndKeepItFromBeingBought) {
  const LockCase& c = GetParam();
  Keys save = c.save;
  // Plenty of coins, so that an item that cannot be bought is held back by its lock and not by the
  // balance.
  save.emplace_back("money_count", 10000);
  OpenShop(save, c.tab);
  const std::string slot = c.slot;
  const bool locked = *c.lock_text != '\0';
  // Checked for open slots too, so a padlock left on an available item also fails.
  EXPECT_EQ(game.Shown(slot + "_Lock"), locked);
  if (locked) {
    EXPECT_EQ(game.TextOf(slot + "_LockText"), c.lock_text);
    EXPECT_FALSE(game.Shown(slot + "_Buy"));
    // Nor can it be bought by number.
    auto& panel = *game.world->Find(slot)->transform().parent()->gameObject().GetComponent<game::GearShopPanel>();
    // Calls the panel directly, since a hidden button alone would not stop a purchase. The id is
    // what follows the underscore: "Helmet_12" gives 12. The unchanged balance shows that Buy
    // itself respects the lock.
    panel.Buy(std::stoi(slot.substr(slot.find('_') + 1)));
    EXPECT_EQ(game::PlayerInventory::money_count, 10000);
  } else {
    // An open slot offers one of two things: Buy for an item not yet owned, or Equip for one that
    // is.
    EXPECT_TRUE(Offered(slot + "_Buy") || Offered(slot + "_Equip"));
  }
}

INSTANTIATE_TEST_SUITE_P(Shop, Locks, ::testing::ValuesIn(kLocks),
                         [](const auto& info) { return testsupport::NameFromWords(info.param.what); });

// A locked slot shows what it opens: its picture stands out from the slot at least half as much
// as when it is open; the lock's strip says what to do.
TEST_F(Shop, ALockedSlotShowsItsItemUnderALightShade) {
  // Reopens the shop at the given best score and measures how far bow 7's picture differs from its
  // slot. Each call relaunches the game, so the Lock checks between the calls see the state that
  // was just measured.
  const auto contrast = [this](const char* best_score) {
    OpenShop({{"best_score", std::stoi(best_score)}}, "BowsTab");
    const engine::SoftwareRaster frame = testsupport::DrawnFrame(*game.world);
    const engine::Rect icon = game.world->Find("Bow_7_Icon")->GetComponent<engine::RectTransform>()->ScreenRect();
    const engine::Rect slot = game.world->Find("Bow_7")->GetComponent<engine::RectTransform>()->ScreenRect();
    // The slot's own colour, beside the picture; the picture's left half, clear of the padlock.
    const engine::Color plain = frame.PixelAt(static_cast<int>(slot.min.x + 20), static_cast<int>(slot.min.y + 20));
    // Sums the differences in red, green and blue over the pixels of the picture's left half, then
    // divides by their number, so the result does not depend on the size of the icon.
    float sum = 0;
    int pixels = 0;
    for (int y = static_cast<int>(icon.min.y); y < static_cast<int>(icon.max.y); ++y) {
      for (int x = static_cast<int>(icon.min.x); x < static_cast<int>((icon.min.x + icon.max.x) / 2); ++x) {
        const engine::Color p = frame.PixelAt(x, y);
        sum += std::abs(p.r - plain.r) + std::abs(p.g - plain.g) + std::abs(p.b - plain.b);
        ++pixels;
      }
    }
    return sum / static_cast<float>(pixels);
  };
  // Bow 7 opens at a best score of 80, so 79 and 80 give the same slot locked and open.
  const float locked = contrast("79");
  ASSERT_TRUE(game.Shown("Bow_7_Lock"));
  const float open = contrast("80");
  ASSERT_FALSE(game.Shown("Bow_7_Lock"));
  // If the open picture differs from its slot by 0.6 on average, the locked one must still differ
  // by more than 0.3.
  EXPECT_GT(locked, 0.5f * open) << "locked " << locked << ", open " << open;
}

// Buy with too few coins: the balance flashes red and shakes, then settles where it was.
TEST_F(Shop, ABuyTheBalanceCannotPayShakesAndFlashesTheBalance) {
  OpenShop({{"money_count", 10}}, "BowsTab");
  engine::GameObject& balance = *game.world->Find("ShopMoneyCount");
  // The resting place and colour are read before the tap, because the flash and the shake change
  // both.
  const engine::Vec2 home = balance.GetComponent<engine::RectTransform>()->anchoredPosition;
  const engine::Color ink = balance.GetComponent<engine::Text>()->color;
  game.Tap("Bow_2_Buy");
  EXPECT_EQ(game.audio->PlayCount("refused_sound"), 1);
  const engine::Color flash = balance.GetComponent<engine::Text>()->color;
  // Redness is taken as red minus green, so a label that merely brightens would not pass. The gap
  // must grow by more than 0.2.
  EXPECT_GT(flash.r - flash.g, ink.r - ink.g + 0.2f) << "redder";
  float widest = 0;
  for (int i = 0; i < 20; ++i) {
    game.Frames(1);
    // A shaking label passes through its resting place, so a single look could miss the movement.
    // The widest offset over 20 frames is kept.
    widest = std::max(widest, std::abs(balance.GetComponent<engine::RectTransform>()->anchoredPosition.x - home.x));
  }
  EXPECT_GT(widest, 4.0f) << "shaken";
  // Long enough for the effect to end. A label that stopped off its place or kept some red would
  // drift further with each refusal.
  game.Seconds(1);
  EXPECT_NEAR(balance.GetComponent<engine::RectTransform>()->anchoredPosition.x, home.x, 1e-3f);
  EXPECT_NEAR(balance.GetComponent<engine::Text>()->color.g, ink.g, 1e-3f);
  EXPECT_EQ(game::PlayerInventory::money_count, 10);
}

// Equipping an owned item of each kind; a spear, shuriken or axe also becomes the second weapon.
struct EquipCase {
  const char* what;
  Keys save;
  const char* tab;
  const char* item;
  Keys stored;
};
// Helmets and bows must leave player_second_weapon at 0, while spears, shurikens and axes
// overwrite it with 1, 2 or 3. Two rows need no purchase: Helmet_0 takes the helmet off, and spear
// 0 is owned on an empty save.
const EquipCase kEquips[] = {
    {"helmet 3", {{"helmet_3", 1}, {"player_second_weapon", 0}}, "HelmetsTab", "Helmet_3", {{"current_helmet_id", 3}, {"player_second_weapon", 0}}},
    {"the bare head", {{"helmet_3", 1}, {"current_helmet_id", 3}}, "HelmetsTab", "Helmet_0", {{"current_helmet_id", 0}}},
    {"bow 2", {{"bow_2", 1}, {"player_second_weapon", 0}}, "BowsTab", "Bow_2", {{"current_bow_id", 2}, {"player_second_weapon", 0}}},
    {"spear 0 owned from the start", {}, "SpearsTab", "Spear_0", {{"current_spear_id", 0}, {"player_second_weapon", 1}}},
    {"shuriken 4 in place of the spear", {{"shuriken_4", 1}, {"player_second_weapon", 1}}, "ShurikensTab", "Shuriken_4",
     {{"current_shuriken_id", 4}, {"player_second_weapon", 2}}},
    {"axe 2", {{"axe_2", 1}}, "AxesTab", "Axe_2", {{"current_axe_id", 2}, {"player_second_weapon", 3}}},
};

void PrintTo(const EquipCase& c, std::ostream* os) { *os << c.what; }

class Equipping : public Shop, public ::testing::WithParamInterface<EquipCase> {};

TEST_P(Equipping, StoresTheChoiceAndMarksTheSlot) {
  const EquipCase& c = GetParam();
  OpenShop(c.save, c.tab);
  const std::string item = c.item;
  // Stops here if the item is not on offer, so that a failure points to the seeded save rather
  // than to the tap.
  ASSERT_TRUE(Offered(item + "_Equip"));
  game.Tap(item + "_Equip");
  ExpectStored(c.stored);
  EXPECT_TRUE(game.Shown(item + "_Equipped"));
  // The same item must not be offered again while it is worn.
  EXPECT_FALSE(Offered(item + "_Equip"));
  EXPECT_EQ(TintOf(item), game::GearShopPanel::kEquippedTint);
}

INSTANTIATE_TEST_SUITE_P(Shop, Equipping, ::testing::ValuesIn(kEquips),
                         [](const auto& info) { return testsupport::NameFromWords(info.param.what); });

TEST_F(Shop, TheMenuArcherIsRedressedAfterEveryPurchaseAndChange) {
  OpenShop({{"money_count", 5000}}, "HelmetsTab");
  // The archer is found once and read after each tap, so the test also relies on one archer
  // staying alive while it changes clothes.
  const auto* archer = game.world->FindObjectOfType<game::EquipOnPlayer>();
  ASSERT_NE(archer, nullptr);
  EXPECT_FALSE(archer->current_hat);
  game.Tap("Helmet_5_Buy");
  ASSERT_TRUE(archer->current_hat);
  // The hat has to hang from the head's transform to move with it, not merely exist somewhere in
  // the scene.
  EXPECT_EQ(archer->current_hat->transform().parent(), &archer->player_head->transform());
  game.Tap("Helmet_0_Equip");
  game.Frames(1);  // the hat taken off goes at the end of the frame
  EXPECT_FALSE(archer->current_hat);

  game.Tap("ArrowsTab");
  game.Tap("Arrow_3_Buy");
  // The slot icons are indexed by slot number and the weapon icons by arrow kind: kind 3 in slot
  // 1.
  EXPECT_EQ(archer->weapons_slots_icons[1]->sprite, archer->icons_of_all_weapons[3]);
  game.Tap("WeaponSlot_1_Clear");
  // Clearing the slot must bring back the empty picture at once, without reopening the shop.
  EXPECT_EQ(archer->weapons_slots_icons[1]->sprite, archer->empty_slot_img);
}

TEST_F(Shop, AKindThatIsNoLongerCarriedNeverLooksEquipped) {
  // A spear counts as equipped when two keys agree: current_spear_id names it and
  // player_second_weapon is 1, the value for spears.
  OpenShop({{"spear_2", 1}, {"current_spear_id", 2}, {"player_second_weapon", 1}}, "SpearsTab");
  EXPECT_TRUE(game.Shown("Spear_2_Equipped"));
  EXPECT_FALSE(Offered("Spear_2_Equip"));
  game.Tap("ShurikensTab");
  game.Tap("Shuriken_0_Equip");
  // Taking a shuriken changes the kind to 2 but leaves the spear's own id alone. A slot that
  // looked at the id alone would still show the spear as equipped.
  EXPECT_EQ(ShellScene::Stored("player_second_weapon"), 2);
  game.Tap("SpearsTab");
  EXPECT_FALSE(game.Shown("Spear_2_Equipped"));
  EXPECT_TRUE(Offered("Spear_2_Equip"));
  EXPECT_EQ(TintOf("Spear_2"), (engine::Color{1, 1, 1, 1}));
  // The last chosen spear stays remembered even though another kind is carried now.
  EXPECT_EQ(ShellScene::Stored("current_spear_id"), 2);
}

TEST_F(Shop, APackFillsTheFirstFreeSlotAndASecondPackOnlyAddsToTheStock) {
  OpenShop({{"money_count", 1000}}, "ArrowsTab");
  game.Tap("Arrow_3_Buy");
  EXPECT_EQ(game.TextOf("Arrow_3_Count"), "x 5");
  // With both slots free, the first pack of a kind goes to slot 1 by itself.
  ExpectStored({{"weapon_count_3", 5}, {"weapon_slots_1", 3}});
  EXPECT_TRUE(game.Shown("WeaponSlot_1_Clear"));
  game.Tap("Arrow_3_Buy");
  EXPECT_EQ(game.TextOf("Arrow_3_Count"), "x 10");
  EXPECT_EQ(ShellScene::Stored("weapon_count_3"), 10);
  // Still -1, so the second slot was never written: a kind that already has a slot must not take
  // another.
  EXPECT_EQ(ShellScene::Stored("weapon_slots_2"), -1);
  // The vector is indexed by slot number, so kind 3 sits at index 1 and index 2 is still free.
  EXPECT_EQ(game::PlayerInventory::weapon_slots, (std::vector<int32_t>{0, 3, 0}));
  EXPECT_FALSE(game.Shown("WeaponSlot_2_Clear"));
}

// Arrows bought while both slots were taken, or whose slot was cleared, can still go to battle.
TEST_F(Shop, AKindWithArrowsAndNoSlotIsOfferedOneWhenASlotIsFree) {
  // Kinds 1 and 4 fill the two slots, while kind 2 has five arrows and nowhere to go.
  OpenShop({{"weapon_slots_1", 1}, {"weapon_count_1", 5}, {"weapon_slots_2", 4}, {"weapon_count_4", 5}, {"weapon_count_2", 5}},
           "ArrowsTab");
  // The button stays visible but cannot be pressed, and its text gives the reason. A kind that has
  // a slot shows no such button.
  EXPECT_TRUE(game.Shown("Arrow_2_Equip"));
  EXPECT_FALSE(Offered("Arrow_2_Equip"));  // both slots are taken
  EXPECT_EQ(game.TextOf("Arrow_2_EquipText"), "Slots full");
  EXPECT_FALSE(game.Shown("Arrow_1_Equip"));
  game.Tap("WeaponSlot_2_Clear");
  // Clearing a slot writes 0 to it and keeps the arrows, so kind 4 can be put back without buying
  // it again.
  ExpectStored({{"weapon_slots_2", 0}, {"weapon_count_4", 5}});
  // The freed slot is open to each kind that has arrows and no slot, including the one just taken
  // out.
  EXPECT_TRUE(Offered("Arrow_4_Equip"));
  EXPECT_EQ(game.TextOf("Arrow_2_EquipText"), "To a slot");
  game.Tap("Arrow_2_Equip");
  ExpectStored({{"weapon_slots_2", 2}});
  EXPECT_FALSE(game.Shown("Arrow_2_Equip"));
  // Kind 2 has taken the last free slot, so kind 4 is blocked again.
  EXPECT_FALSE(Offered("Arrow_4_Equip"));
}

TEST_F(Shop, ASlotWhoseArrowsRanOutShowsEmptyAndTakesTheNextKindBought) {
  // The save still names kind 3 in slot 1, but with no arrows left the slot must count as free.
  OpenShop({{"money_count", 1000}, {"weapon_slots_1", 3}, {"weapon_count_3", 0}}, "ArrowsTab");
  EXPECT_FALSE(game.Shown("WeaponSlot_1_Clear"));
  EXPECT_EQ(ShellScene::Stored("weapon_slots_1"), 3);  // until the slot is written again
  // The purchase has to land in slot 1, over the stale 3, instead of moving on to slot 2.
  game.Tap("Arrow_5_Buy");
  ExpectStored({{"weapon_slots_1", 5}, {"weapon_count_5", 5}});
}

TEST_F(Shop, ABoughtSkillIsEquippedAtOnceAndMarkedWithItsClickWhenTheShopOpensAgain) {
  OpenShop({{"money_count", 5000}}, "SkillsTab");
  game.Tap("Skill_4_Buy");
  ExpectStored({{"protective_skill_4", 1}, {"current_protective_skill", 4}});
  EXPECT_TRUE(game.Shown("Skill_4_Equipped"));
  EXPECT_FALSE(game.Shown("Skill_4_Buy"));

  // No keys are seeded, so skill 4 is known to this launch through the save written by the
  // purchase above.
  OpenShop({}, "HelmetsTab");
  // With the sound off the count of clicks below would mean nothing.
  ASSERT_TRUE(game::GlobalVariables::sound);
  game.Seconds(1);  // the tab's click has died away
  // Drops the sounds of opening the shop, so that the count starts with the tap on the skills tab.
  game.audio->ClearPlays();
  game.Tap("SkillsTab");
  EXPECT_TRUE(game.Shown("Skill_4_Equipped"));
  EXPECT_FALSE(game.Shown("Skill_4_Equip"));
  EXPECT_EQ(game.audio->PlayCount("button_click_sound"), 2);  // the tab's click and the skill's

  game.Tap("Skill_1_Buy");
  EXPECT_EQ(ShellScene::Stored("current_protective_skill"), 1);
  // Buying another skill moves the equipped mark but keeps skill 4 owned, so it is offered for
  // equipping and not for sale.
  EXPECT_TRUE(game.Shown("Skill_4_Equip"));
  EXPECT_FALSE(game.Shown("Skill_4_Equipped"));
}

TEST_F(Shop, TheBackKeyLeavesTheShopWithoutAskingToQuitAndThenBelongsToTheMenuAgain) {
  OpenShop({}, "BowsTab");
  // One press must do one thing. The first closes the shop without also reaching the menu's quit
  // question, and the second then opens that question. Neither may quit the game.
  game.input->PushBack();
  game.Frames(2);
  EXPECT_TRUE(game.Shown("MainPanel"));
  EXPECT_FALSE(game.Shown("ShopPanel"));
  EXPECT_FALSE(game.Shown("ExitPanel"));
  EXPECT_FALSE(game.device->QuitRequested());
  game.input->PushBack();
  game.Frames(2);
  EXPECT_TRUE(game.Shown("ExitPanel"));
  EXPECT_FALSE(game.device->QuitRequested());
}

// Every tab, at 16:9 and at 4:3: its buttons lie whole on the screen and none covers another.
struct LayoutCase {
  const char* tab;
  const char* screen;
  // Must agree with the shape named in `screen`, which serves only for the test's name and
  // messages.
  engine::Vec2 size;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.tab << " " << c.screen; }

class ShopLayout : public Shop, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ShopLayout, EveryButtonIsWholeOnScreenAndClearOfTheOthers) {
  const LayoutCase& c = GetParam();
  // Items of every state: owned, equipped, for sale and locked; arrows in a slot and out of one.
  OpenShop({{"money_count", 500}, {"helmet_3", 1}, {"bow_2", 1}, {"player_second_weapon", 1}, {"spear_1", 1},
            {"weapon_slots_1", 2}, {"weapon_count_2", 5}, {"weapon_count_6", 5}, {"protective_skill_1", 1}},
           "HelmetsTab");
  // Set after OpenShop, whose restart puts the screen back to 1920 x 1080. The shop is therefore
  // laid out again while it is open, and the tap on the tab runs the frames for that.
  game.world->System<engine::RenderSystem>().SetScreenSize(c.size);
  game.Tap(c.tab);
  // A tap that missed its tab and closed the shop would leave other buttons to be measured.
  ASSERT_TRUE(game.Shown("ShopPanel"));
  ExpectButtonsClear(c.size);
}

// The menu's bottom row and the menu battle's corner buttons, which the Shop button joined.
TEST_F(Shop, TheMenuKeepsItsButtonsClearAt16By9And4By3) {
  // Goes into the shop and back, so the menu is measured as it looks after its panel has been
  // hidden and shown again.
  OpenShop({}, "HelmetsTab");
  game.Tap("ShopBack");
  for (const engine::Vec2 screen : {engine::Vec2{1920, 1080}, engine::Vec2{1024, 768}}) {
    game.world->System<engine::RenderSystem>().SetScreenSize(screen);
    // Gives the layout a frame at the new size before the buttons are measured.
    game.Frames(1);
    ASSERT_TRUE(game.Shown("MainPanel"));
    ExpectButtonsClear(screen);
  }
}

// The balance is right-aligned beside its coin: a long number must grow into the badge, not over
// the coin.
TEST_F(Shop, ASixDigitBalanceStaysClearOfItsCoin) {
  OpenShop({{"money_count", 999999}}, "HelmetsTab");
  const auto* label = game.world->Find("ShopMoneyCount")->GetComponent<engine::Text>();
  // Confirms that the label shows all six digits, since a shortened number would make the
  // measurement too kind.
  ASSERT_EQ(label->text, "999999");
  const engine::Rect text_rect = label->gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
  const engine::Rect coin = game.world->Find("ShopCoinsIcon")->GetComponent<engine::RectTransform>()->ScreenRect();
  auto& render = game.world->System<engine::RenderSystem>();
  // The width can be measured only once the fonts are ready.
  ASSERT_TRUE(render.text().Ready());
  // At 1920 x 1080 a reference unit is about a pixel.
  engine::TextStyle style;
  style.pixel_size = label->fontSize;
  // The text ends at the right edge of its box, so its left edge is that edge minus the measured
  // width. With an edge at 400 and a width of 130 the digits start at 270, and the coin must end
  // there or before.
  const float ink_left = text_rect.max.x - render.text().Measure(label->text, style).x;
  EXPECT_GE(ink_left, coin.max.x);
}

// The helmet and arrow tabs are laid out in both shapes and the other tabs at 4:3, the narrower
// one, where the buttons have the least room side by side.
const LayoutCase kLayouts[] = {
    {"HelmetsTab", "16_9", {1920, 1080}}, {"HelmetsTab", "4_3", {1024, 768}},  {"BowsTab", "4_3", {1024, 768}},
    {"SpearsTab", "4_3", {1024, 768}},    {"ShurikensTab", "4_3", {1024, 768}}, {"AxesTab", "4_3", {1024, 768}},
    {"ArrowsTab", "16_9", {1920, 1080}},  {"ArrowsTab", "4_3", {1024, 768}},   {"SkillsTab", "4_3", {1024, 768}},
};
INSTANTIATE_TEST_SUITE_P(Shop, ShopLayout, ::testing::ValuesIn(kLayouts), [](const auto& info) {
  return std::string(info.param.tab) + "_" + info.param.screen;
});

}  // namespace
}  // namespace content
