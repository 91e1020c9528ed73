/*
 * Tests a counter that wraps another advert service. Each test hands an inner service to the
 * counter but keeps a reference to it, so videos are asked for through the wrapper and ended on
 * the inner object. The counts must tell requests from completed videos, and the inner service's
 * answers must still reach the caller.
 */
#include "engine/services/counting_adverts.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/services/desktop_adverts.hpp"
#include "engine/services/fake_adverts.hpp"

namespace engine {
namespace {

TEST(CountingAdverts, CountsRequestsAndCompletedVideosAndPassesAnswersOn) {
  auto owned = std::make_unique<FakeAdverts>();
  // Taken before the move below empties the pointer; the object itself stays where it is, now
  // owned by the counter.
  FakeAdverts& fake = *owned;
  CountingAdverts adverts(std::move(owned));
  std::vector<std::string> answers;
  auto answer = [&](bool completed, std::string advertiser) {
    answers.push_back(advertiser + (completed ? ":watched" : ":skipped"));
  };

  adverts.Initialize();
  EXPECT_TRUE(adverts.IsInitialized());
  adverts.ShowInterstitial();
  adverts.ShowInterstitial();
  adverts.ShowRewardedVideo(answer);
  EXPECT_TRUE(adverts.IsShowing());
  Log::SetQuiet(true);
  adverts.ShowRewardedVideo(answer);  // refused while one shows: asked for, never answered
  Log::SetQuiet(false);
  fake.CompleteRewarded(true);
  adverts.ShowRewardedVideo(answer);
  fake.CompleteRewarded(false);
  adverts.ShowRewardedVideo(nullptr);  // a request without a callback still counts its end
  fake.CompleteRewarded(true);

  EXPECT_EQ(fake.InterstitialCalls(), 2);
  EXPECT_EQ(adverts.counts().interstitials, 2);
  // Four requests: one watched, one refused, one skipped and one without a callback. The first and
  // last ended with true, hence two completed.
  EXPECT_EQ(adverts.counts().rewarded_requested, 4);
  EXPECT_EQ(adverts.counts().rewarded_completed, 2);
  EXPECT_EQ(answers, (std::vector<std::string>{"fake:watched", "fake:skipped"}));
}

TEST(CountingAdverts, AVideoClosedEarlyOnTheDesktopIsNotCompleted) {
  auto owned = std::make_unique<DesktopAdverts>();
  DesktopAdverts& desktop = *owned;
  CountingAdverts adverts(std::move(owned));
  adverts.Initialize();
  adverts.ShowRewardedVideo(nullptr);
  adverts.Update(DesktopAdverts::kRewardedSeconds / 2);
  desktop.Close();
  adverts.ShowRewardedVideo(nullptr);
  // 300 frames of 1/60 s make five seconds, enough to complete this video.
  for (int frame = 0; frame < 300; ++frame) adverts.Update(1.0f / 60);
  desktop.Close();
  EXPECT_EQ(adverts.counts().rewarded_requested, 2);
  EXPECT_EQ(adverts.counts().rewarded_completed, 1);
}

}  // namespace
}  // namespace engine
