#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/services/fake_adverts.hpp"
#include "engine/services/fake_web.hpp"

namespace engine {
namespace {

TEST(FakeAdverts, TestDecidesTheOneAnswer) {
  Log::SetQuiet(true);
  FakeAdverts adverts;
  int calls = 0;
  bool completed = false;
  adverts.ShowRewardedVideo([&](bool done, std::string advertiser) {
    ++calls;
    completed = done;
    EXPECT_EQ(advertiser, "fake");
  });
  adverts.ShowRewardedVideo([](bool, std::string) { FAIL() << "refused video answered"; });
  EXPECT_TRUE(adverts.IsShowing());
  EXPECT_EQ(adverts.RewardedCalls(), 2);

  EXPECT_TRUE(adverts.CompleteRewarded(true));
  EXPECT_FALSE(adverts.CompleteRewarded(false));
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(completed);
  EXPECT_FALSE(adverts.IsShowing());
  Log::SetQuiet(false);
}

TEST(FakeWeb, AnswersOldestRequestFirst) {
  Log::SetQuiet(true);
  FakeWeb web;
  std::vector<std::string> order;
  web.Get("https://a/", [&](WebResponse r) { order.push_back("a:" + r.body); });
  web.Get("https://b/", [&](WebResponse r) { order.push_back("b:" + r.body); });
  WebResponse first;
  first.ok = true;
  first.status = 200;
  first.body = "1";
  WebResponse second;
  second.error = "down";
  EXPECT_TRUE(web.Respond(first));
  EXPECT_TRUE(web.Respond(second));
  EXPECT_FALSE(web.Respond({}));
  EXPECT_EQ(order, (std::vector<std::string>{"a:1", "b:"}));
  EXPECT_EQ(web.RequestedUrls(), (std::vector<std::string>{"https://a/", "https://b/"}));
  Log::SetQuiet(false);
}

}  // namespace
}  // namespace engine
