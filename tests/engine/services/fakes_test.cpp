/*
 * Tests the fake advert, web and device services. The advert and web fakes hold on to callbacks
 * until the test supplies an answer through CompleteRewarded or Respond, except that an offline
 * web fake fails its requests by itself on Update. The device fake records what it is asked and
 * answers from its settings.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/services/fake_adverts.hpp"
#include "engine/services/fake_device.hpp"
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
  // Refused because the first video is still showing. Its callback must never run, yet the request
  // is counted, which makes RewardedCalls 2.
  adverts.ShowRewardedVideo([](bool, std::string) { FAIL() << "refused video answered"; });
  EXPECT_TRUE(adverts.IsShowing());
  EXPECT_EQ(adverts.RewardedCalls(), 2);

  EXPECT_TRUE(adverts.CompleteRewarded(true));
  // The first answer used up the waiting callback, so this one finds nothing to answer and
  // completed stays true.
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
  // Only the error is set, so the body stays empty and the second entry reads just b: with nothing
  // after it.
  second.error = "down";
  EXPECT_TRUE(web.Respond(first));
  EXPECT_TRUE(web.Respond(second));
  // Both requests have been answered, so a third response has nowhere to go.
  EXPECT_FALSE(web.Respond({}));
  EXPECT_EQ(order, (std::vector<std::string>{"a:1", "b:"}));
  EXPECT_EQ(web.RequestedUrls(), (std::vector<std::string>{"https://a/", "https://b/"}));
  Log::SetQuiet(false);
}

TEST(FakeDevice, RecordsEveryRequestAndAnswersFromItsSettings) {
  FakeDevice device({.region = "RU", .language = "ru"});
  device.OpenUrl("https://example.com/");
  device.OpenUrl("market://details?id=com.kesto.Norvane");
  device.SetClipboard("first");
  // The clipboard keeps only the latest text, whereas opened addresses pile up in a list.
  device.SetClipboard("PROMO-42");
  device.SetKeepScreenOn(true);
  EXPECT_FALSE(device.QuitRequested());
  device.Quit();

  EXPECT_EQ(device.OpenedUrls(), (std::vector<std::string>{"https://example.com/",
                                                           "market://details?id=com.kesto.Norvane"}));
  EXPECT_EQ(device.Clipboard(), "PROMO-42");
  EXPECT_TRUE(device.KeepScreenOn());
  EXPECT_TRUE(device.QuitRequested());
  EXPECT_EQ(device.Region(), "RU");
  EXPECT_EQ(device.Language(), "ru");
  // An app counts as missing until SetInstalled names it.
  EXPECT_FALSE(device.IsAppInstalled("com.kesto.Norvane"));
  device.SetInstalled("com.kesto.Norvane");
  EXPECT_TRUE(device.IsAppInstalled("com.kesto.Norvane"));
}

TEST(FakeDevice, TakesWhatTheDesktopOpenerTakesUntilItsOpenerBreaks) {
  FakeDevice device;
  EXPECT_TRUE(device.OpenUrl("market://details?id=com.kesto.Norvane"));
  EXPECT_TRUE(device.OpenUrl("https://example.com/"));
  EXPECT_FALSE(device.OpenUrl("file:///etc/passwd"));
  // From here on even an address accepted a moment ago is refused. It is still recorded: three
  // before the break and one after make four.
  device.BreakOpener();
  EXPECT_FALSE(device.OpenUrl("https://example.com/"));
  EXPECT_EQ(device.OpenedUrls().size(), 4u) << "refused addresses are recorded too";
}

TEST(FakeWeb, OfflineFailsEveryRequestOnTheNextUpdateNeverInsideGet) {
  FakeWeb web(/*offline=*/true);
  std::vector<std::string> answers;
  web.Get("https://a/", [&](WebResponse r) {
    // std::to_string turns the false flag into 0, which gives the entry a:offline:0.
    answers.push_back("a:" + r.error + ":" + std::to_string(r.ok));
    // Asking again from the answer waits for the next update.
    web.Get("https://b/", [&](WebResponse again) { answers.push_back("b:" + again.error); });
  });
  EXPECT_TRUE(answers.empty());
  // Answers only what was waiting when the update began. The request made inside the callback
  // stays pending, so a callback that keeps asking cannot trap the update in a loop.
  web.Update(1.0f / 60);
  EXPECT_EQ(answers, std::vector<std::string>{"a:offline:0"});
  EXPECT_EQ(web.PendingCount(), 1u);
  web.Update(1.0f / 60);
  EXPECT_EQ(answers, (std::vector<std::string>{"a:offline:0", "b:offline"}));
  EXPECT_EQ(web.PendingCount(), 0u);
  EXPECT_EQ(web.RequestedUrls(), (std::vector<std::string>{"https://a/", "https://b/"}));
}

}  // namespace
}  // namespace engine
