/*
 * Tests the curl web client against an HTTP server on the loopback interface. Get starts a request
 * and Update delivers its answer, so most tests start one request, pump Update until nothing is
 * pending and then look at what the callback stored. Besides plain delivery they cover size caps,
 * timeouts, refused addresses and requests started from a callback.
 */
#include "engine/services/curl_web.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/log.hpp"
#include "support/loopback_http_server.hpp"

namespace engine {
namespace {

using testsupport::LoopbackHttpServer;

// Generous: a request that never answers must fail on its own timeout long before this.
constexpr auto kGiveUp = std::chrono::seconds(10);

class CurlWebTest : public ::testing::Test {
 protected:
  // Quiet mode is global state, so TearDown has to switch it back for the tests that follow.
  void SetUp() override { Log::SetQuiet(true); }
  void TearDown() override { Log::SetQuiet(false); }

  // Polls like the frame loop until every request is answered, then a few frames more so that
  // a second answer would show.
  static void PumpUntilIdle(CurlWeb& web) {
    // A steady clock is not moved by changes to the system time. If an answer never comes, the
    // loop stops here and the caller sees a call count of 0 instead of hanging.
    const auto give_up = std::chrono::steady_clock::now() + kGiveUp;
    while (web.PendingCount() > 0 && std::chrono::steady_clock::now() < give_up) {
      web.Update(1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    for (int frame = 0; frame < 5; ++frame) web.Update(1.0f / 60.0f);
  }

  // Counting calls lets a test tell a missing answer (0) from a repeated one (2 or more); the
  // response kept is the latest.
  struct Outcome {
    int calls = 0;
    WebResponse response;
  };

  static Outcome Fetch(CurlWeb& web, const std::string& url, const WebLimits& limits = {}) {
    Outcome outcome;
    // The callback refers to the local outcome, so the answer has to arrive while PumpUntilIdle
    // runs, before this function returns.
    web.Get(url, limits, [&outcome](WebResponse response) {
      ++outcome.calls;
      outcome.response = std::move(response);
    });
    PumpUntilIdle(web);
    return outcome;
  }
};

TEST_F(CurlWebTest, DeliversBodyAndStatusOnce) {
  // Declared before the client, so it is destroyed after it and is still there for as long as the
  // client exists.
  LoopbackHttpServer server(LoopbackHttpServer::Response(200, R"({"fields":[]})"));
  CurlWeb web;
  const Outcome outcome = Fetch(web, server.Url("/CheckValue.json"));
  EXPECT_EQ(outcome.calls, 1);
  EXPECT_TRUE(outcome.response.ok);
  EXPECT_EQ(outcome.response.status, 200);
  EXPECT_EQ(outcome.response.body, R"({"fields":[]})");
  EXPECT_EQ(outcome.response.error, "");
}

TEST_F(CurlWebTest, HttpErrorStatusIsNotOk) {
  LoopbackHttpServer server(LoopbackHttpServer::Response(404, "missing"));
  CurlWeb web;
  const Outcome outcome = Fetch(web, server.Url());
  EXPECT_EQ(outcome.calls, 1);
  EXPECT_FALSE(outcome.response.ok);
  // The status is kept even though the request counts as failed, so a caller can tell a 404 from a
  // lost connection.
  EXPECT_EQ(outcome.response.status, 404);
  EXPECT_EQ(outcome.response.error, "HTTP status 404");
}

TEST_F(CurlWebTest, BodySizeLimit) {
  struct Case {
    size_t body_bytes;
    bool ok;
  };
  // The default cap is 64 * 1024 = 65536 bytes and is inclusive: exactly 65536 passes, 65537
  // fails.
  for (const Case& c : {Case{64 * 1024, true}, Case{64 * 1024 + 1, false}, Case{200000, false}}) {
    SCOPED_TRACE(c.body_bytes);
    LoopbackHttpServer server(LoopbackHttpServer::Response(200, std::string(c.body_bytes, 'x')));
    CurlWeb web;
    const Outcome outcome = Fetch(web, server.Url());
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.response.ok, c.ok);
    if (c.ok) {
      EXPECT_EQ(outcome.response.body.size(), c.body_bytes);
    } else {
      // An oversized body is dropped whole rather than cut to the cap.
      EXPECT_EQ(outcome.response.body, "");
      EXPECT_EQ(outcome.response.error, "response larger than 65536 bytes");
    }
  }
}

TEST_F(CurlWebTest, ARequestMayAskForASmallerCap) {
  struct Case {
    size_t body_bytes;
    bool ok;
  };
  // The smaller cap is inclusive too: 4096 passes and 4097 fails, although both are far below the
  // default.
  for (const Case& c : {Case{4096, true}, Case{4097, false}}) {
    SCOPED_TRACE(c.body_bytes);
    LoopbackHttpServer server(LoopbackHttpServer::Response(200, std::string(c.body_bytes, 'x')));
    CurlWeb web;
    const Outcome outcome = Fetch(web, server.Url(), {.max_body_bytes = 4096});
    EXPECT_EQ(outcome.response.ok, c.ok);
    if (!c.ok) {
      EXPECT_EQ(outcome.response.error, "response larger than 4096 bytes");
    }
  }
}

TEST_F(CurlWebTest, AnHttpsOnlyRequestNeverReachesAPlainHttpServer) {
  LoopbackHttpServer server(LoopbackHttpServer::Response(200, "plain"));
  CurlWeb web;
  const Outcome outcome = Fetch(web, server.Url(), {.https_only = true});
  EXPECT_EQ(outcome.calls, 1);
  EXPECT_FALSE(outcome.response.ok);
  EXPECT_NE(outcome.response.error.find("only https"), std::string::npos) << outcome.response.error;
  // No connection at all shows that the refusal came before anything was sent, not after a reply.
  EXPECT_EQ(server.Connections(), 0);
}

TEST_F(CurlWebTest, SilentServerTimesOut) {
  LoopbackHttpServer server(std::nullopt);
  CurlWebSettings settings;
  // Half a second keeps the test short and lies well inside kGiveUp; the error reports it as 500
  // ms.
  settings.timeout_seconds = 0.5f;
  CurlWeb web(settings);
  const Outcome outcome = Fetch(web, server.Url());
  EXPECT_EQ(outcome.calls, 1);
  EXPECT_FALSE(outcome.response.ok);
  // Without a reply there is no HTTP status to report, so it stays 0.
  EXPECT_EQ(outcome.response.status, 0);
  EXPECT_EQ(outcome.response.error, "timed out after 500 ms");
}

TEST_F(CurlWebTest, ClosedPortFails) {
  std::string url;
  {
    // The server lives only in this block while its address outlives it, so nothing listens there
    // when the request is made.
    LoopbackHttpServer gone(std::nullopt);
    url = gone.Url();
  }
  CurlWeb web;
  const Outcome outcome = Fetch(web, url);
  EXPECT_EQ(outcome.calls, 1);
  EXPECT_FALSE(outcome.response.ok);
  EXPECT_NE(outcome.response.error, "");
}

TEST_F(CurlWebTest, RefusedAddressIsAnsweredOnceFromUpdate) {
  // Two foreign schemes, a text without a scheme and an empty address: the client has to turn down
  // each one.
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "no scheme", ""}) {
    SCOPED_TRACE(url);
    CurlWeb web;
    int calls = 0;
    WebResponse answer;
    web.Get(url, [&](WebResponse response) {
      ++calls;
      answer = std::move(response);
    });
    // Even an address that can be refused at once must wait for Update, so a caller is never
    // called back before Get has returned.
    EXPECT_EQ(calls, 0) << "answered from inside Get";
    PumpUntilIdle(web);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(answer.ok);
    EXPECT_NE(answer.error, "");
  }
}

TEST_F(CurlWebTest, CallbackMayStartTheNextRequest) {
  LoopbackHttpServer server(LoopbackHttpServer::Response(200, "again"));
  CurlWeb web;
  std::vector<std::string> bodies;
  web.Get(server.Url("/first"), [&](WebResponse first) {
    bodies.push_back(first.body);
    // Started while the first answer is being delivered. It has to count as pending, or the pump
    // would stop before its body arrives.
    web.Get(server.Url("/second"), [&](WebResponse second) { bodies.push_back(second.body); });
  });
  web.Get("ftp://refused/",
          [&](WebResponse refused) { bodies.push_back(refused.ok ? "ok" : "refused"); });
  PumpUntilIdle(web);
  // The refused request was made after the first one but is answered before it, as it needs no
  // exchange with a server.
  EXPECT_EQ(bodies, (std::vector<std::string>{"refused", "again", "again"}));
}

}  // namespace
}  // namespace engine
