/*
 * Drives the main menu by taps and the back key on a seeded save, and checks labels, icons, stored
 * prefs, running globals and the scene that opens. Most tests go through OpenMenu, which writes
 * the save, restarts the game and opens the menu, in that order. Switches are checked on both
 * sides, since a tap must change the stored value and the running game together. Two parameterized
 * suites cover the plain on/off switches and the statistics labels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/art/landscape_art.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/shell/Background.hpp"
#include "game/shell/Status_Scene.hpp"
#include "game/state/GlobalVariables.hpp"
#include "shell_scene_fixture.hpp"

namespace content {
namespace {
using G = game::GlobalVariables;
using fixtures::ShellScene;

// The main menu opened on a save seeded with `keys`, as a later launch finds it.
class MainMenu : public ::testing::Test {
 protected:
  void OpenMenu(std::initializer_list<std::pair<const char*, int>> keys = {}) {
    for (const auto& [key, value] : keys) engine::PlayerPrefs::SetInt(key, value);
    game.Restart();  // the settings are read at start-up from the seeded save
    game.Open("level0");
    game.Frames(2);
  }
  // Gives the picture now shown for a switch, or null when the icon object is missing or its image
  // is disabled. Callers compare the pointers, so two states count as different only if they use
  // different sprite objects.
  const engine::VectorSprite* IconOf(const std::string& name) const {
    const engine::GameObject* icon = game.world->Find(name + "Icon");
    if (!icon) return nullptr;
    const engine::Image* image = icon->GetComponent<engine::Image>();
    return image->enabled() ? image->sprite.get() : nullptr;
  }

  ShellScene game;
};

TEST_F(MainMenu, TheAimingTipSwitchCyclesOffDotsLineAndShowsItsLabel) {
  OpenMenu({{"aiming_tip", 0}});
  game.Tap("Settings");
  ASSERT_TRUE(game.Shown("SettingsPanel"));
  std::vector<int> tips;
  std::vector<std::string> labels;
  std::vector<bool> icons;
  // Each pass reads the state before tapping, so four passes record the start value 0, then 1, 2
  // and the wrap back to 0. The label says ON for both 1 and 2, which is why the number is
  // recorded beside it.
  for (int tap = 0; tap < 4; ++tap) {
    tips.push_back(G::aiming_tip);
    labels.push_back(game.TextOf("AimingTipValue"));
    icons.push_back(IconOf("AimingTip") != nullptr);
    EXPECT_EQ(ShellScene::Stored("aiming_tip"), G::aiming_tip);
    game.Tap("AimingTip");
  }
  EXPECT_EQ(tips, (std::vector<int>{0, 1, 2, 0}));
  EXPECT_EQ(labels, (std::vector<std::string>{"OFF", "ON", "ON", "OFF"}));
  EXPECT_EQ(icons, (std::vector<bool>{false, true, true, false}));
}

TEST_F(MainMenu, TheTwoAimingTipsShowTheirOwnIcons) {
  OpenMenu({{"aiming_tip", 1}});
  game.Tap("Settings");
  const engine::VectorSprite* dots = IconOf("AimingTip");
  game.Tap("AimingTip");
  const engine::VectorSprite* line = IconOf("AimingTip");
  ASSERT_NE(dots, nullptr);
  ASSERT_NE(line, nullptr);
  EXPECT_NE(dots, line);
}

TEST_F(MainMenu, TheBackgroundSwitchCyclesThroughThePicturesAndOffBehindTheMenu) {
  OpenMenu({{"background_id", 1}});
  game.Tap("Settings");
  const auto& pictures = art::BackgroundPictures();
  const engine::SpriteRenderer* behind = game.world->Find("Background")->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(game.TextOf("ChangeBackgroundValue"), "1");
  EXPECT_EQ(behind->sprite, pictures[0]);
  std::vector<std::string> labels;
  for (int tap = 0; tap < 5; ++tap) {
    game.Tap("ChangeBackground");
    labels.push_back(game.TextOf("ChangeBackgroundValue"));
    EXPECT_EQ(ShellScene::Stored("background_id"), G::background_id);
    // The id counts from one and zero means no picture, so id 3 is pictures[2] and OFF leaves the
    // sprite null. The renderer found before the loop is read again after each tap, so the same
    // object has to be updated in place.
    EXPECT_EQ(behind->sprite, G::background_id == 0 ? nullptr : pictures[G::background_id - 1]);
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"2", "3", "4", "OFF", "1"}));
}

TEST_F(MainMenu, TheChosenPictureIsBehindTheBattleAndOffLeavesThePlainSky) {
  // Both ids run in one test, and OpenMenu restarts the game for each. The sky object must exist
  // in either case, as it is all that is left behind the battle when the picture is off.
  for (int id : {3, 0}) {
    OpenMenu({{"background_id", id}});
    game.Open("level1");
    game.Frames(2);
    const engine::SpriteRenderer* behind = game.world->Find("Background")->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(behind->sprite, id == 0 ? nullptr : art::BackgroundPictures()[id - 1]) << "picture " << id;
    EXPECT_NE(game.world->Find("sky"), nullptr);
  }
}

// One on/off switch: the pref it stores, the global it changes in the running game, and whether
// its icon differs between on and off. The player side is the one case whose icon stays the same.
struct SwitchCase {
  const char* name;  // the switch's object
  const char* key;
  bool* global;
  bool icon_shows_state;
};
// GoogleTest finds this overload by the argument's type and prints the case by name instead of
// dumping its bytes.
void PrintTo(const SwitchCase& c, std::ostream* out) { *out << c.name; }

class OnOffSwitch : public MainMenu, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(OnOffSwitch, FlipsTheStoredSettingAndTheRunningGameAtOnce) {
  const SwitchCase& c = GetParam();
  OpenMenu({{"invitation", 1}});  // written by the start-up scene on the way to the menu
  game.Tap("Settings");
  const engine::VectorSprite* on_icon = IconOf(c.name);
  ASSERT_TRUE(*c.global);
  game.Tap(c.name);
  EXPECT_EQ(ShellScene::Stored(c.key), 0);
  EXPECT_FALSE(*c.global);
  // Compares two truths: where the icon shows the state it must have changed, and where it does
  // not it must be the same sprite as before the tap.
  EXPECT_EQ(IconOf(c.name) != on_icon, c.icon_shows_state);
  game.Tap(c.name);
  EXPECT_EQ(ShellScene::Stored(c.key), 1);
  EXPECT_TRUE(*c.global);
  EXPECT_EQ(IconOf(c.name), on_icon);
}

INSTANTIATE_TEST_SUITE_P(Switches, OnOffSwitch,
                         ::testing::Values(SwitchCase{"Sound", "sound", &G::sound, true},
                                           SwitchCase{"Music", "music", &G::music, true},
                                           SwitchCase{"PlayerPotision", "player_potision", &G::player_potision, false},
                                           SwitchCase{"Invitation", "invitation", &G::invitation, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenu, TheMusicSwitchStopsAndRestartsTheTrack) {
  OpenMenu();
  ASSERT_TRUE(game.audio->IsMusicPlaying());
  game.Tap("Settings");
  game.Tap("Music");
  EXPECT_FALSE(game.audio->IsMusicPlaying());
  game.Tap("Music");
  EXPECT_TRUE(game.audio->IsMusicPlaying());
}

TEST_F(MainMenu, ThePlayerSideReadsLeftOrRightAndTheNextBattleIsMirrored) {
  OpenMenu();
  game.Tap("Settings");
  EXPECT_EQ(game.TextOf("PlayerPotisionValue"), "Left");
  game.Tap("PlayerPotision");
  EXPECT_EQ(game.TextOf("PlayerPotisionValue"), "Right");
  EXPECT_FALSE(game::Status_Scene::Inst.MainCamera_orientation);
  game.Open("level1");
  game.Frames(2);
  EXPECT_TRUE(engine::Camera::Main(*game.world)->mirror);
}

TEST_F(MainMenu, TheInvitationSwitchKeepsItsNameWhateverItsState) {
  OpenMenu();
  game.Tap("Settings");
  EXPECT_EQ(game.TextOf("InvitationCaption"), "Invitation");
  game.Tap("Invitation");
  EXPECT_EQ(game.TextOf("InvitationCaption"), "Invitation");
}

TEST_F(MainMenu, PlayOpensTheBattleOnceTheTutorialIsDone) {
  OpenMenu();
  // Set in memory after the menu has opened, not through the seeded save, so it is the value in
  // force when Play is tapped.
  G::tutorial_is_completed = true;
  game.Tap("Play");
  game.Seconds(0.2f);
  EXPECT_EQ(game.Scene(), "level1");
}

TEST_F(MainMenu, PlayGoesThroughTheTutorialUntilItIsDone) {
  OpenMenu();
  ASSERT_FALSE(G::tutorial_is_completed);
  game.Tap("Play");
  game.Seconds(0.2f);
  EXPECT_EQ(game.Scene(), "Tutorial");
  // The tutorial opens in place of the battle, and the battle's name is kept here as the scene to
  // go to afterwards.
  EXPECT_EQ(G::next_scene_after_tutorial, "level1");
}

TEST_F(MainMenu, TheBackKeyAsksFirstThenQuitsAndNoResetsIt) {
  OpenMenu();
  game.Tap("Settings");
  game.input->PushBack();
  game.Frames(1);
  EXPECT_TRUE(game.Shown("ExitPanel"));
  EXPECT_FALSE(game.Shown("SettingsPanel"));
  EXPECT_FALSE(game.device->QuitRequested());

  // No must also forget the first press: the next back key has to ask again, and only the one
  // after that, with the panel open, quits.
  game.Tap("ExitNo");
  EXPECT_FALSE(game.Shown("ExitPanel"));
  game.input->PushBack();
  game.Frames(1);
  EXPECT_TRUE(game.Shown("ExitPanel"));
  EXPECT_FALSE(game.device->QuitRequested());

  game.input->PushBack();
  game.Frames(1);
  EXPECT_TRUE(game.device->QuitRequested());
}

TEST_F(MainMenu, YesOnTheExitPanelQuitsOnceTheClickIsOver) {
  OpenMenu();
  game.input->PushBack();
  game.Frames(1);
  game.Tap("ExitYes");
  game.Seconds(0.2f);
  EXPECT_TRUE(game.device->QuitRequested());
}

struct StatisticsCase {
  const char* name;
  std::vector<std::pair<const char*, int>> stored;
  std::vector<std::pair<const char*, const char*>> labels;  // object name, text
};
void PrintTo(const StatisticsCase& c, std::ostream* out) { *out << c.name; }

class StatisticsPanel : public MainMenu, public ::testing::WithParamInterface<StatisticsCase> {};

// The totals are written before OpenMenu, whose restart comes ahead of opening the menu, so the
// panel is filled from these values.
TEST_P(StatisticsPanel, ShowsTheLifetimeTotals) {
  const StatisticsCase& c = GetParam();
  for (const auto& [key, value] : c.stored) engine::PlayerPrefs::SetInt(key, value);
  OpenMenu();
  game.Tap("Statistics");
  ASSERT_TRUE(game.Shown("StatisticPanel"));
  for (const auto& [name, text] : c.labels) EXPECT_EQ(game.TextOf(name), text) << name;
}

// The first run has zero arrows and must still read 0%, so accuracy needs an answer without
// dividing by zero. In the seeded case 53 hits of 100 arrows read 52%: 0.53 as a float lies just
// under its true value, and a hundred times that, cut to a whole number, is 52.
INSTANTIATE_TEST_SUITE_P(
    Totals, StatisticsPanel,
    ::testing::Values(
        StatisticsCase{"FirstRun",
                       {},
                       {{"BestScore", "Best score: 0"}, {"BestScore2", "Best score: 0"}, {"Headshots", "0"},
                        {"HeadshotsCombo", "0"}, {"Apples", "0"}, {"Arrows", "0"}, {"Accuracy", "0%"},
                        {"Kills", "0"}, {"Deaths", "0"}, {"MoneyEarned", "0"}}},
        StatisticsCase{"Seeded",
                       {{"total_headshots_count", 12}, {"total_headshots_combo", 4}, {"total_apples_count", 7},
                        {"total_arrows_count", 100}, {"total_number_of_hits", 53}, {"total_kills", 30},
                        {"total_deaths", 9}, {"total_money_earned", 4500}, {"best_score", 700}},
                       {{"BestScore", "Best score: 700"}, {"BestScore2", "Best score: 700"}, {"Headshots", "12"},
                        {"HeadshotsCombo", "4"}, {"Apples", "7"}, {"Arrows", "100"}, {"Accuracy", "52%"},
                        {"Kills", "30"}, {"Deaths", "9"}, {"MoneyEarned", "4500"}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace content
