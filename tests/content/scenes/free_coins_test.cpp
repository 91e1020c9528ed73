/*
 * Checks the free-coins button of the main menu against a save that starts with 250 coins. A tap
 * asks the advert fake for a rewarded video, and the test itself decides how that video ends,
 * through CompleteRewarded. Only a watched video that ends while the menu is open pays 100 and
 * starts the five-minute wait. Money is compared both in memory and in the stored prefs, so a
 * payment that was not saved at once would fail.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/gear/PlayerInventory.hpp"
#include "shell_scene_fixture.hpp"
#include "support/step_frames.hpp"

namespace content {
namespace {
using fixtures::ShellScene;

class FreeCoins : public ::testing::Test {
 protected:
  FreeCoins() {
    engine::PlayerPrefs::SetInt("money_count", 250);
    game.Restart();
    game.Open("level0");
    game.Frames(2);
  }
  bool Available() { return game.Shown("FreeCoins") && game.ButtonOf("FreeCoins").interactable(); }
  // Game time in quarter-second frames, drawn only at the end, so the five minutes pass quickly.
  void Play(float seconds) {
    // Rounding up means at least the asked time passes: 1.2 s is 4.8 frames, so 5 frames or 1.25 s
    // are run.
    testsupport::StepFrames(*game.world, static_cast<int>(std::ceil(seconds / 0.25f)), 0.25f);
  }

  ShellScene game;
};

TEST_F(FreeCoins, AWatchedVideoPaysAHundredStoredAtOnceAndStartsTheWait) {
  ASSERT_EQ(game.TextOf("MoneyCount"), "250");
  ASSERT_TRUE(Available());
  EXPECT_FALSE(game.Shown("FreeCoinsTimer"));
  game.Tap("FreeCoins");
  ASSERT_EQ(game.adverts->RewardedCalls(), 1);
  game.adverts->CompleteRewarded(true);
  EXPECT_EQ(game::PlayerInventory::money_count, 350);
  EXPECT_EQ(ShellScene::Stored("money_count"), 350);
  EXPECT_EQ(game.TextOf("MoneyCount"), "350");
  EXPECT_TRUE(game.Shown("GotCoinsPanel"));
  EXPECT_FALSE(Available());
  game.Frames(3);
  EXPECT_EQ(game.TextOf("FreeCoinsTimer"), "05:00");
  Play(1.2f);
  EXPECT_EQ(game.TextOf("FreeCoinsTimer"), "04:59");
}

TEST_F(FreeCoins, TheButtonWaitsOutTheCountdownShowingItThenIsUsableAgain) {
  game.Tap("FreeCoins");
  game.adverts->CompleteRewarded(true);
  game.Tap("GotCoinsOk");
  EXPECT_FALSE(game.Shown("GotCoinsPanel"));
  // 1165 frames make 291.25 s, which leaves a little under 8.75 s of the 300. The label rounds up,
  // hence 00:09.
  Play(291.2f);
  EXPECT_EQ(game.TextOf("FreeCoinsTimer"), "00:09");
  game.Tap("FreeCoins");  // not usable yet
  EXPECT_EQ(game.adverts->RewardedCalls(), 1);
  // With the time scale at zero, even 60 s must not use up the few seconds left, so the wait runs
  // on scaled game time.
  game.world->time().timeScale = 0;
  Play(60);
  EXPECT_EQ(game.TextOf("FreeCoinsTimer"), "00:09");
  game.world->time().timeScale = 1;
  Play(10);
  EXPECT_TRUE(Available());
  EXPECT_FALSE(game.Shown("FreeCoinsTimer"));
  game.Tap("FreeCoins");
  EXPECT_EQ(game.adverts->RewardedCalls(), 2);
}

TEST_F(FreeCoins, AVideoClosedEarlyPaysNothingAndChangesNothing) {
  game.Tap("FreeCoins");
  game.adverts->CompleteRewarded(false);
  EXPECT_EQ(game::PlayerInventory::money_count, 250);
  EXPECT_EQ(ShellScene::Stored("money_count"), 250);
  EXPECT_FALSE(game.Shown("GotCoinsPanel"));
  EXPECT_TRUE(Available());
}

TEST_F(FreeCoins, AVideoThatClosesAfterTheMenuHasGoneIsDropped) {
  game.Tap("FreeCoins");
  game.Open("InitScene");
  game.Frames(1);
  ASSERT_TRUE(game.adverts->CompleteRewarded(true));
  game.Frames(1);
  EXPECT_EQ(game::PlayerInventory::money_count, 250);
  EXPECT_EQ(ShellScene::Stored("money_count"), 250);
}

TEST_F(FreeCoins, TheCountdownGoesOnWhileTheMenuIsClosedAndShowsOnReturn) {
  game.Tap("FreeCoins");
  game.adverts->CompleteRewarded(true);
  game.Open("InitScene");
  Play(2.2f);  // shorter than the title screen's pause
  game.Open("level0");
  game.Frames(3);
  EXPECT_FALSE(Available());
  EXPECT_EQ(game.TextOf("FreeCoinsTimer"), "04:58");
}

}  // namespace
}  // namespace content
