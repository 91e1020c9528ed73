/*
 * Checks the timing and answer rules of the desktop advert service. An advert ages through Update
 * and ends through Close, which also gives a rewarded video its answer: completed if enough time
 * was fed in, skipped otherwise. Time is passed in by hand, so the tests never really wait.
 */
#include "engine/services/desktop_adverts.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.hpp"

namespace engine {
namespace {

// One call of the rewarded callback, stored so that tests can check how many came as well as what
// they said.
struct Answer {
  bool completed;
  std::string advertiser;
};

class DesktopAdvertsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetQuiet(true);
    // Has to come before any advert is asked for; an uninitialised service shows nothing, as the
    // last test checks.
    adverts.Initialize();
  }
  void TearDown() override { Log::SetQuiet(false); }

  // Each callback made here appends to the fixture's one list, so tests that loop over several
  // videos clear it first.
  RewardedDone Record() {
    return [this](bool completed, std::string advertiser) {
      answers.push_back({completed, std::move(advertiser)});
    };
  }

  DesktopAdverts adverts;
  std::vector<Answer> answers;
};

TEST_F(DesktopAdvertsTest, RewardedCompletesOnlyAfterFiveSeconds) {
  struct Case {
    float watched;
    bool completed;
  };
  // The limit is inclusive: 4.9 s is skipped, 5.0 s is completed. All cases share one service, so
  // each video must count from zero again.
  for (const Case& c : {Case{0.0f, false}, Case{4.9f, false}, Case{5.0f, true}, Case{8.0f, true}}) {
    SCOPED_TRACE(c.watched);
    answers.clear();
    adverts.ShowRewardedVideo(Record());
    adverts.Update(c.watched);
    ASSERT_TRUE(adverts.Close());
    // Asserted, not just expected, because the next lines index the list.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].completed, c.completed);
    EXPECT_EQ(answers[0].advertiser, "desktop");
    EXPECT_FALSE(adverts.IsShowing());
  }
}

TEST_F(DesktopAdvertsTest, FiveSecondsOfFramesCompleteDespiteRounding) {
  struct Case {
    int frames;
    float step;
  };
  // Fifty float tenths sum to 4.9999976 in a float accumulator.
  for (const Case& c : {Case{300, 1.0f / 60.0f}, Case{50, 0.1f}}) {
    SCOPED_TRACE(c.step);
    answers.clear();
    adverts.ShowRewardedVideo(Record());
    // With 0.1 s steps a bare comparison with 5.0 would fall just short, so the service has to
    // allow for rounding.
    for (int frame = 0; frame < c.frames; ++frame) adverts.Update(c.step);
    adverts.Close();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].completed);
  }
}

TEST_F(DesktopAdvertsTest, RewardedOverlayCountsDownWithCloseAlwaysAvailable) {
  adverts.ShowRewardedVideo(Record());
  adverts.Update(2.0f);
  const auto overlay = adverts.Overlay();
  ASSERT_TRUE(overlay.has_value());
  EXPECT_EQ(overlay->kind, AdvertKind::kRewarded);
  EXPECT_FLOAT_EQ(overlay->seconds_left, 3.0f);
  EXPECT_TRUE(overlay->close_enabled);
  EXPECT_FALSE(overlay->title.empty());

  // 12 seconds in total: the countdown stops at 0 instead of going on to -7.
  adverts.Update(10.0f);
  EXPECT_FLOAT_EQ(adverts.Overlay()->seconds_left, 0.0f);
  EXPECT_TRUE(answers.empty()) << "the video answers only when it is closed";
}

TEST_F(DesktopAdvertsTest, InterstitialRefusesCloseBeforeOneSecond) {
  adverts.ShowInterstitial();
  EXPECT_FALSE(adverts.Overlay()->close_enabled);
  EXPECT_FALSE(adverts.Close());
  adverts.Update(0.99f);
  EXPECT_FALSE(adverts.Close());
  EXPECT_TRUE(adverts.IsShowing());

  // 0.99 + 0.01 reaches the one second needed. The refused Close calls above neither ended the
  // advert nor restarted its clock.
  adverts.Update(0.01f);
  const auto overlay = adverts.Overlay();
  EXPECT_EQ(overlay->kind, AdvertKind::kInterstitial);
  EXPECT_TRUE(overlay->close_enabled);
  EXPECT_FLOAT_EQ(overlay->seconds_left, 0.0f);
  EXPECT_TRUE(adverts.Close());
  EXPECT_FALSE(adverts.IsShowing());
  EXPECT_FALSE(adverts.Overlay().has_value());
}

TEST_F(DesktopAdvertsTest, EachVideoAnswersExactlyOnce) {
  adverts.ShowRewardedVideo(Record());
  const int warnings = Log::WarningCount();
  adverts.ShowRewardedVideo([](bool, std::string) { FAIL() << "a refused video answered"; });
  adverts.ShowInterstitial();
  // Two refusals while the first video shows, one for a video and one for an interstitial, give
  // one warning each.
  EXPECT_EQ(Log::WarningCount(), warnings + 2);

  adverts.Update(5.0f);
  EXPECT_TRUE(adverts.Close());
  // Nothing is showing any more, so neither another Close nor more time may bring a second answer.
  EXPECT_FALSE(adverts.Close());
  adverts.Update(5.0f);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].completed);
}

TEST_F(DesktopAdvertsTest, AnswerMayAskForTheNextVideo) {
  // The request comes from inside Close, so the first video must already have ended when its
  // callback runs; otherwise the new one would be refused as overlapping.
  adverts.ShowRewardedVideo([this](bool, std::string) { adverts.ShowRewardedVideo(Record()); });
  adverts.Close();
  ASSERT_TRUE(adverts.IsShowing());
  adverts.Update(5.0f);
  adverts.Close();
  // The first video's callback records nothing, so this single answer belongs to the second.
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].completed) << "the second video starts its own countdown";
}

// Does without the fixture, whose SetUp would initialise the service.
TEST(DesktopAdvertsUninitialised, ShowsNothing) {
  Log::SetQuiet(true);
  DesktopAdverts adverts;
  adverts.ShowInterstitial();
  adverts.ShowRewardedVideo([](bool, std::string) { FAIL() << "answered without a video"; });
  EXPECT_FALSE(adverts.IsShowing());
  EXPECT_FALSE(adverts.Close());
  Log::SetQuiet(false);
}

}  // namespace
}  // namespace engine
