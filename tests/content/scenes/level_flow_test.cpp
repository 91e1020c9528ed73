// The battle's run end to end on the real scene: the death, the one continue, the end-of-battle
// canvas, the pause menu and the ways out.
#include <gtest/gtest.h>

#include "content/scenes/level_fixture.hpp"
#include "engine/storage/player_prefs.hpp"
#include "game/battle/E_hp.hpp"

namespace leveltest {
namespace {
using engine::PlayerPrefs;

// Counts by isDead and not by object, since a killed enemy can still be in the scene when the test
// looks.
int LivingEnemies(engine::World& world) {
  int alive = 0;
  for (const game::E_hp* hp : world.FindObjectsOfType<game::E_hp>()) alive += hp->isDead ? 0 : 1;
  return alive;
}

TEST_F(LevelTest, TheFirstDeathOffersTheContinueAndAWatchedVideoBringsThePlayerBackAndBurnsTheField) {
  OpenBattle();
  Seconds(3);  // the first archer has arrived
  ASSERT_GT(LivingEnemies(world), 0);
  // Kept to compare addresses later: the continue has to put a new player object in place, not
  // revive the old one.
  engine::GameObject* first_player = level().player.get();
  KillPlayer();
  EXPECT_TRUE(level().isGameOver);
  EXPECT_TRUE(score().popUpContinue->activeSelf());
  EXPECT_FALSE(level().ScoreText->activeSelf());
  EXPECT_FALSE(level().PausePanel->activeSelf());

  score().ShowRewardVideoToContinue();
  score().ShowRewardVideoToContinue();  // a second press while the video runs asks nothing more
  EXPECT_EQ(adverts().RewardedCalls(), 1);
  ASSERT_TRUE(adverts().CompleteRewarded(true));
  // Seconds rounds to whole frames: 0.6 * 60 + 0.5 is cut to 36 frames, in which the continue
  // brings the player back and kills the field.
  Seconds(0.6f);

  EXPECT_EQ(proceed().continues_used(), 1);
  EXPECT_FALSE(level().isPlayerDead);
  EXPECT_FALSE(level().isGameOver);
  EXPECT_NE(level().player.get(), first_player);
  EXPECT_FALSE(score().popUpContinue->activeSelf());
  EXPECT_TRUE(level().ScoreText->activeSelf());
  EXPECT_EQ(LivingEnemies(world), 0);
  EXPECT_EQ(world.time().timeScale, 1);
}

TEST_F(LevelTest, ASecondDeathGoesStraightToTheEndOfBattleAndNoSecondContinueRuns) {
  OpenBattle();
  KillPlayer();
  score().ShowRewardVideoToContinue();
  ASSERT_TRUE(adverts().CompleteRewarded(true));
  Seconds(0.6f);
  KillPlayer();

  EXPECT_FALSE(score().popUpContinue->activeSelf());
  EXPECT_TRUE(score().GameOverCanvas->activeSelf());
  score().ShowRewardVideoToContinue();  // nothing left to offer
  EXPECT_EQ(adverts().RewardedCalls(), 1);
  // Called directly, past the score controller's refusal above, to show that the continue button
  // keeps the limit of one by itself.
  proceed().ContinueByWatchAds();
  EXPECT_EQ(proceed().continues_used(), 1);
}

TEST_F(LevelTest, DecliningShowsTheBattlesFiguresAndFoldsTheBattleIntoTheTotalsOnce) {
  OpenBattle();
  coins().AddCoins(12);
  score().AddPoint(3);
  // Set straight into the shared counters: 4 hits of 10 arrows give the 40% expected below.
  game::Player_statistics::arrows_count = 10;
  game::Player_statistics::number_of_hits = 4;
  KillPlayer();
  score().ClosePopUpContinue();

  EXPECT_TRUE(score().GameOverCanvas->activeSelf());
  EXPECT_FALSE(score().popUpContinue->activeSelf());
  EXPECT_EQ(score().score_text_in_game_over_panel->text, "Score: 3");
  EXPECT_EQ(score().released_arrows_count_text->text, "x 10");
  EXPECT_EQ(score().accuracy_text->text, " 40%");
  EXPECT_EQ(score().money_count_text->text, "12");
  EXPECT_TRUE(score().rewarted_button->activeSelf());
  EXPECT_EQ(PlayerPrefs::GetInt("money_count"), 12);
  EXPECT_EQ(PlayerPrefs::GetInt("total_deaths"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("total_money_earned"), 12);
  // The points are read as the sum of two keys, so the test holds however the 3 is split between
  // them.
  EXPECT_EQ(PlayerPrefs::GetInt("b_qar") + PlayerPrefs::GetInt("b_qar_k"), 3);
  EXPECT_TRUE(score().isNewRecord());

  score().ShowGameOverCanvas();  // opened again: the battle is not counted twice
  EXPECT_EQ(PlayerPrefs::GetInt("total_deaths"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("total_money_earned"), 12);
  EXPECT_EQ(PlayerPrefs::GetInt("money_count"), 12);
}

TEST_F(LevelTest, DoublingPaysTheBattlesCoinsOnceMoreOnlyOnceAndOnlyForCoinsEarned) {
  OpenBattle();
  coins().AddCoins(12);
  KillPlayer();
  score().ClosePopUpContinue();
  // The 12 coins were already credited when the end canvas opened, so the video adds a second 12:
  // 12 + 12 = 24.
  score().ShowRewardVideoTox2Coin();
  ASSERT_TRUE(adverts().CompleteRewarded(true));
  EXPECT_TRUE(score().Panel_double_coins->activeSelf());
  EXPECT_EQ(PlayerPrefs::GetInt("money_count"), 24);
  EXPECT_EQ(PlayerPrefs::GetInt("total_money_earned"), 24);

  score().ShowRewardVideoTox2Coin();  // already doubled: no second video
  EXPECT_EQ(adverts().RewardedCalls(), 1);
  score().GiveRewardToPlayer2();      // the panel's button, then the 5 s mark: closed once
  // Runs past the 5 s mark after the panel was already closed by hand; the stored 24 below shows
  // that neither close pays again.
  Seconds(5.5f);
  EXPECT_FALSE(score().Panel_double_coins->activeSelf());
  EXPECT_EQ(score().money_count_text->text, "24");
  EXPECT_EQ(PlayerPrefs::GetInt("money_count"), 24);
}

TEST_F(LevelTest, ABattleWithoutCoinsOffersNoDoubleCoinsVideo) {
  OpenBattle();
  KillPlayer();
  score().ClosePopUpContinue();
  // Nothing was earned, so there is nothing to double and the button stays hidden. A score of 0 is
  // no record either, even on a fresh save.
  EXPECT_FALSE(score().rewarted_button->activeSelf());
  EXPECT_EQ(score().score_text_in_game_over_panel->text, "Score: 0");
  EXPECT_FALSE(score().isNewRecord());
}

TEST_F(LevelTest, AVideoAnsweredAfterItsBattleHasGoneIsDropped) {
  OpenBattle();
  KillPlayer();
  score().ShowRewardVideoToContinue();
  // Replaces the scene at once, so the battle that asked for the video is gone when the answer
  // comes. The accessors reach the new battle's objects from here on.
  ASSERT_TRUE(world.LoadSceneNow("level1"));  // a new battle before the answer
  Frames(2);
  ASSERT_TRUE(adverts().CompleteRewarded(true));
  // A full second, longer than the 0.6 s the other tests give a continue, so a late one would
  // show.
  Frames(60);
  EXPECT_EQ(proceed().continues_used(), 0);
  EXPECT_FALSE(level().isPlayerDead);
}

TEST_F(LevelTest, LeavingByThePauseMenuRestoresTimeShowsAnAdvertAndCreditsNoCoins) {
  // Stored before the battle opens, so that 40 is the balance it starts from. The 10 coins picked
  // up belong to the battle and are lost on leaving by the menu.
  PlayerPrefs::SetInt("money_count", 40);
  OpenBattle();
  coins().AddCoins(10);
  pause().Pause();
  ASSERT_EQ(world.time().timeScale, 0);
  pause().Exit();
  pause().Reload();  // a second way out while leaving is ignored
  EXPECT_EQ(world.time().timeScale, 1);
  EXPECT_EQ(adverts().InterstitialCalls(), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("money_count"), 40);
  EXPECT_EQ(game::PlayerInventory::money_count, 40);
}

TEST_F(LevelTest, ReloadOpensAFreshBattleWithItsScoreAtZero) {
  OpenBattle();
  score().AddPoint(5);
  pause().Reload();
  // Gives the requested scene change frames to happen; score() and coins() then reach the new
  // battle's instances.
  Frames(3);
  EXPECT_EQ(world.sceneName(), "level1");
  EXPECT_EQ(score().Score(), 0);
  EXPECT_EQ(coins().EarnedCoins(), 0);
}

// What the player or the system does to the battle in one step of a pause case.
enum class Step { kBack, kFocusLost, kFocusBack, kGameOver };

// The steps run in order on a fresh battle, followed by the pause state and time scale they must
// leave behind.
struct PauseCase {
  const char* name;
  std::vector<Step> steps;
  bool paused;
  float time_scale;
};

// Lets gtest print the case's name on a failure instead of the bytes of the struct.
void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }

class PauseTable : public LevelTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseTable, EndsInTheExpectedPauseAndTimeScale) {
  OpenBattle();
  engine::Input& input = world.System<engine::Input>();
  // Two frames after each step let the battle take in one event before the next arrives, so two
  // Back presses are a pause and then a resume. KillPlayer also runs 1.1 s itself, so a Back after
  // it meets the game over already reached.
  for (Step step : GetParam().steps) {
    switch (step) {
      case Step::kBack: input.PushBack(); break;
      case Step::kFocusLost: input.PushFocus(false); break;
      case Step::kFocusBack: input.PushFocus(true); break;
      case Step::kGameOver: KillPlayer(); break;
    }
    Frames(2);
  }
  EXPECT_EQ(pause().isPaused, GetParam().paused);
  EXPECT_EQ(pause().pause_panel->activeSelf(), GetParam().paused);
  EXPECT_EQ(world.time().timeScale, GetParam().time_scale);
}

// Regaining focus does not resume: lost and then back ends paused with time at 0, while a second
// Back does resume. Back during the game over leaves the scale at 1, since the game over itself
// does not stop time. The case names become test names, so they must be made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Steps, PauseTable,
    ::testing::Values(PauseCase{"BackPauses", {Step::kBack}, true, 0},
                      PauseCase{"BackTwiceResumes", {Step::kBack, Step::kBack}, false, 1},
                      PauseCase{"FocusLostWhilePlayingPauses", {Step::kFocusLost, Step::kFocusBack}, true, 0},
                      PauseCase{"FocusBackKeepsAPausedBattlePaused", {Step::kBack, Step::kFocusLost, Step::kFocusBack}, true, 0},
                      PauseCase{"BackDuringGameOverIsIgnored", {Step::kGameOver, Step::kBack}, false, 1}),
    [](const ::testing::TestParamInfo<PauseCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace leveltest
