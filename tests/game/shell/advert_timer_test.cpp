/*
 * Checks the countdown between rewarded adverts by playing game time and reading the timer's label
 * and flag. The fixture loads a scene that creates the timer, and the tests then start it, let
 * seconds pass, pause the game, ask for a second start or load the scene again. The timer is
 * reached through its static instance, which has to stay the same object across loads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/Start_Admob.hpp"
#include "shell_fixture.hpp"

namespace game {
namespace {
using fixtures::ShellWorld;

// Coarse frames keep five minutes short; the ticks fall on whole seconds between them.
constexpr float kStep = 0.1f;

class AdvertTimer : public ::testing::Test {
 protected:
  // The scene must be registered before it is loaded, and the instance is fetched last because
  // loading is what creates the timer.
  AdvertTimer() {
    shell.world.scenes().Register("menu", [](engine::World& w) {
      w.CreateObject("Start_Admob").AddComponent<Start_Admob>();
    });
    shell.world.LoadSceneNow("menu");
    timer = Start_Admob::Instance.get();
  }
  // Game seconds at time scale 1.
  void Play(float seconds) { shell.Seconds(seconds, kStep); }

  ShellWorld shell;
  Start_Admob* timer = nullptr;
};

TEST_F(AdvertTimer, CountsDownFiveMinutesWithTwoDigitsOnEachSide) {
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->timerText, "05:00");
  timer->Start_TimerRewADS();
  EXPECT_FALSE(timer->bool_timerRewardAds);
  struct Sample {
    float at;
    const char* label;
  };
  float elapsed = 0;
  // Samples sit 0.05 s past a step, away from the whole seconds where the label changes, so
  // rounding in the summed frames cannot flip a result.
  for (const Sample& s : {Sample{0.55f, "05:00"}, Sample{1.05f, "04:59"}, Sample{2.05f, "04:58"},
                          Sample{50.05f, "04:10"}, Sample{60.05f, "04:00"}, Sample{61.05f, "03:59"},
                          Sample{291.05f, "00:09"}, Sample{299.05f, "00:01"}, Sample{300.05f, "00:00"}}) {
    // The sample times count from the start, so just the difference is played: from 2.05 to 50.05
    // that is 48 s.
    Play(s.at - elapsed);
    elapsed = s.at;
    EXPECT_EQ(timer->timerText, s.label) << "after " << s.at << " s";
  }
  EXPECT_FALSE(timer->bool_timerRewardAds);
  Play(1.0f);  // the tick after 00:00 ends the countdown
  EXPECT_TRUE(timer->bool_timerRewardAds);
  EXPECT_EQ(timer->timerText, "00:00");  // until the next reward
  // The fields are already back at 5:00 for the next countdown while the label still shows the old
  // end.
  EXPECT_EQ(timer->minute, 5);
  EXPECT_EQ(timer->seconds, 0);
  timer->Start_TimerRewADS();
  Play(1.0f);
  EXPECT_EQ(timer->timerText, "04:59");
}

TEST_F(AdvertTimer, StandsStillWhileTheGameIsPaused) {
  timer->Start_TimerRewADS();
  Play(10.05f);
  ASSERT_EQ(timer->timerText, "04:50");
  shell.world.time().timeScale = 0;
  Play(30);
  EXPECT_EQ(timer->timerText, "04:50");
  shell.world.time().timeScale = 1;
  Play(1);
  EXPECT_EQ(timer->timerText, "04:49");
}

// After 60.05 s the label stands at 04:00, and one more second gives 03:59. A restart would show
// 04:59 instead.
TEST_F(AdvertTimer, ASecondRewardDuringTheCountdownDoesNotRestartIt) {
  timer->Start_TimerRewADS();
  Play(60.05f);
  timer->Start_TimerRewADS();
  Play(1);
  EXPECT_EQ(timer->timerText, "03:59");
}

TEST_F(AdvertTimer, GoesOnAcrossSceneLoadsAndACopyInTheNextSceneRemovesItself) {
  timer->Start_TimerRewADS();
  Play(5.05f);
  shell.world.LoadSceneNow("menu");  // holds another timer object
  Play(1);
  EXPECT_EQ(Start_Admob::Instance.get(), timer);
  // The scene loaded again made its own timer, so a count of one shows that the copy is gone. The
  // first timer went on from 04:55 to 04:54.
  EXPECT_EQ(shell.world.FindObjectsOfType<Start_Admob>().size(), 1u);
  EXPECT_EQ(timer->timerText, "04:54");
}

}  // namespace
}  // namespace game
