// The remote switch document against a real web service and a loopback server.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include "engine/core/log.hpp"
#include "engine/services/curl_web.hpp"
#include "engine/storage/temp_dir.hpp"
#include "game/shell/CheckValue.hpp"
#include "shell_fixture.hpp"
#include "support/loopback_http_server.hpp"

namespace game {
namespace {
namespace fs = std::filesystem;
using engine::PlayerPrefs;
using engine::fixtures::ReadBytes;
using engine::fixtures::WriteBytes;
using testsupport::LoopbackHttpServer;

// One day in seconds, 86400. A stored fetch must leave a next-fetch date this far ahead of now,
// give or take five seconds.
constexpr int64_t kDay = 24 * 60 * 60;
// Wall-clock limit on Settle's wait. A request that is never answered then shows up as failed
// expectations instead of a hung test.
constexpr auto kGiveUp = std::chrono::seconds(10);

// Every switch is on here, which neither the good document nor the all-off state gives, so the
// switches alone tell which source was used.
constexpr const char* kOldCopy =
    R"({"fields":[{"SendLogPressButton1":true,"SendLogPressButton2":true,"SendLogPressButton3":true,"SendLogPressButton4":true}]})";
// Two elements: the second one wins.
constexpr const char* kGoodDocument =
    R"({"fields":[{"SendLogPressButton1":false,"SendLogPressButton2":true,"SendLogPressButton3":true,"SendLogPressButton4":false},)"
    R"({"SendLogPressButton1":true,"SendLogPressButton2":false,"SendLogPressButton3":false,"SendLogPressButton4":true}]})";

// Whole seconds since the epoch, the unit in which the game stores its next-fetch date.
int64_t Now() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// Counts the requests the game makes, whatever becomes of them.
class CountingWeb final : public engine::WebService {
 public:
  // Counted before it is passed on, so a request that cannot even connect still counts.
  void Get(const std::string& url, const engine::WebLimits& limits, engine::WebDone done) override {
    ++requests;
    inner_.Get(url, limits, std::move(done));
  }
  void Update(float real_dt) override { inner_.Update(real_dt); }
  size_t PendingCount() const override { return inner_.PendingCount(); }

  int requests = 0;

 private:
  engine::CurlWeb inner_;
};

// kNone leaves the address empty. kLoopbackWithoutTestPass has a running server, but the component
// is built without AllowLoopbackHttp, so no request may go out.
enum class Address { kNone, kLoopback, kLoopbackWithoutTestPass, kClosedPort };
// The enumerators index the dates array in the test body, so both must keep the same order.
enum class Date { kNone, kStale, kFresh, kFuture, kUnreadable, kEarliest };

struct DocumentCase {
  // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  Address address;
  std::string response;  // what the server answers
  Date date;
  bool old_copy;  // a copy of an earlier document (every switch on) is kept
  int requests;   // made at once
  bool stored;    // the answer kept and the next fetch due a day later
  std::array<bool, 4> switches;
  bool retries;  // one more request 60 s later
};
// GoogleTest finds this by argument-dependent lookup and prints the case by name rather than as
// raw bytes.
void PrintTo(const DocumentCase& c, std::ostream* out) {
  *out << c.name;
}

const std::string kGood = LoopbackHttpServer::Response(200, kGoodDocument);
constexpr std::array<bool, 4> kNone{false, false, false, false};
constexpr std::array<bool, 4> kFromOld{true, true, true, true};
// The second element of kGoodDocument decides: true, false, false, true. Had the first one won,
// the result would be the exact opposite.
constexpr std::array<bool, 4> kFromGood{true, false, false, true};

class RemoteSwitches : public ::testing::TestWithParam<DocumentCase> {
 protected:
  // The counting service has to be in place before Launch wakes the component. Quiet logging is a
  // global setting, which is why TearDown switches it back.
  void SetUp() override {
    engine::Log::SetQuiet(true);
    auto web = std::make_unique<CountingWeb>();
    web_ = web.get();
    shell_.world.System<engine::Services>().SetWeb(std::move(web));
  }
  void TearDown() override { engine::Log::SetQuiet(false); }

  // The AllowLoopbackHttp argument is what lets the component use the test server's plain http
  // address. Without it the component refuses the address and makes no request.
  void Launch(const std::string& url, bool test_pass) {
    engine::GameObject& object = shell_.world.CreateObject("CheckValue");
    object.SetActive(false);  // awakes once its address is set, as when the scene is built
    CheckValue& check = test_pass ? object.AddComponent<CheckValue>(CheckValue::AllowLoopbackHttp{})
                                  : object.AddComponent<CheckValue>();
    check.UrlJson = url;
    object.SetActive(true);
  }
  // Frames until every request is answered, bounded in time, then the frame that reads it.
  void Settle() {
    const auto give_up = std::chrono::steady_clock::now() + kGiveUp;
    // The body runs at least once, so a request started during the first frame is already pending
    // when the condition is tested.
    do {
      shell_.world.Tick(kFrame);
      // The short sleep gives the server and the transfer real time to progress, while the game
      // clock advances only by the frames ticked.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (web_->PendingCount() > 0 && std::chrono::steady_clock::now() < give_up);
    shell_.world.Tick(kFrame);
  }
  // Ticks whole seconds without sleeping, so a minute of game time costs little real time. Settle
  // then answers whatever request fell due and adds a few short frames of its own.
  void GameSeconds(int seconds) {
    for (int i = 0; i < seconds; ++i) shell_.world.Tick(1.0f);
    Settle();
  }

  fixtures::ShellWorld shell_;
  // Borrowed: the world's Services own the object, so the pointer is good for as long as shell_
  // lives.
  CountingWeb* web_ = nullptr;
};

TEST_P(RemoteSwitches, FetchAtMostDailyAndKeepOnlyAGoodDocument) {
  const DocumentCase& c = GetParam();
  std::string url;
  // Declared at test scope because the server must keep answering through the retry check and is
  // asked for its connection count at the end.
  std::optional<LoopbackHttpServer> server;
  if (c.address == Address::kClosedPort) {
    // The temporary server is destroyed at the end of this statement, leaving an address with a
    // port on which it no longer listens.
    url = LoopbackHttpServer(std::nullopt).Url("/CheckValue.json");
  } else if (c.address != Address::kNone) {
    server.emplace(c.response);
    url = server->Url("/CheckValue.json");
  }
  const std::string copy = CheckValue::LocalCopyPath();
  if (c.old_copy) WriteBytes(copy, kOldCopy);
  // The stored date says when the next fetch is due. Ten seconds ago is overdue and half a day
  // ahead is not. Three days ahead is further than a fetch ever sets it, so it counts as invalid
  // and a fetch is expected. INT64_MIN would overflow if the current time were subtracted from it.
  const std::string dates[] = {"",
                               std::to_string(Now() - 10),
                               std::to_string(Now() + kDay / 2),
                               std::to_string(Now() + 3 * kDay),
                               "soon",
                               std::to_string(INT64_MIN)};
  const std::string seeded_date = dates[static_cast<int>(c.date)];
  // The copy and the date are seeded before Launch, since the component may read both as soon as
  // it wakes.
  if (c.date != Date::kNone) PlayerPrefs::SetString("DateCheckValue", seeded_date);

  Launch(url, c.address != Address::kLoopbackWithoutTestPass);
  Settle();

  EXPECT_EQ(web_->requests, c.requests);
  // The switches are static members, so no component is needed to read them. The outer parentheses
  // keep the commas from splitting the macro's arguments.
  EXPECT_EQ((std::array{CheckValue::pressButton1, CheckValue::pressButton2,
                        CheckValue::pressButton3, CheckValue::pressButton4}),
            c.switches);
  if (c.stored) {
    EXPECT_EQ(ReadBytes(copy), kGoodDocument);
    EXPECT_NEAR(std::stod(PlayerPrefs::GetString("DateCheckValue")),
                static_cast<double>(Now() + kDay), 5);
  } else {
    // An absent file also reads as an empty string here, so the existence check below is what
    // tells a missing copy from an empty one.
    EXPECT_EQ(ReadBytes(copy), c.old_copy ? kOldCopy : "");
    EXPECT_EQ(fs::exists(copy), c.old_copy);
    EXPECT_EQ(PlayerPrefs::HasKey("DateCheckValue"), c.date != Date::kNone);
    // A failed or skipped fetch leaves the date exactly as it was, so a restart does not wait a
    // day for a document that never arrived.
    EXPECT_EQ(PlayerPrefs::GetString("DateCheckValue"), seeded_date);
  }
  EXPECT_FALSE(fs::exists(copy + ".partial"));

  // The two waits straddle the retry time: nothing new after 59 s, then exactly one more request
  // once 61 s have passed.
  GameSeconds(59);
  EXPECT_EQ(web_->requests, c.requests) << "no retry before 60 s";
  GameSeconds(2);
  EXPECT_EQ(web_->requests, c.requests + (c.retries ? 1 : 0));
  if (server) {
    EXPECT_EQ(server->Connections(), web_->requests)
        << "every request reached the server, and no other";
  }
}

// Only a request that was made and failed is retried; an empty or refused address and a date not
// yet due are not. After a failure all switches are off even where an old copy exists, though that
// copy stays on disk. The oversized answer is the good document plus 4096 spaces, still valid
// JSON, so its length alone gets it rejected.
INSTANTIATE_TEST_SUITE_P(
    Documents, RemoteSwitches,
    ::testing::Values(
        DocumentCase{"NoAddress", Address::kNone, "", Date::kNone, false, 0, false, kNone, false},
        DocumentCase{"GoodDocument", Address::kLoopback, kGood, Date::kNone, false, 1, true,
                     kFromGood, false},
        DocumentCase{"WithinTheDayTheKeptCopyIsRead", Address::kLoopback, kGood, Date::kFresh, true,
                     0, false, kFromOld, false},
        DocumentCase{"StaleDate", Address::kLoopback, kGood, Date::kStale, true, 1, true, kFromGood,
                     false},
        DocumentCase{"DateMoreThanADayAhead", Address::kLoopback, kGood, Date::kFuture, true, 1,
                     true, kFromGood, false},
        DocumentCase{"UnreadableDate", Address::kLoopback, kGood, Date::kUnreadable, true, 1, true,
                     kFromGood, false},
        DocumentCase{"EarliestDate", Address::kLoopback, kGood, Date::kEarliest, true, 1, true,
                     kFromGood, false},
        DocumentCase{"Oversized", Address::kLoopback,
                     LoopbackHttpServer::Response(200, kGoodDocument + std::string(4096, ' ')),
                     Date::kStale, true, 1, false, kNone, true},
        DocumentCase{"NotHttps", Address::kLoopbackWithoutTestPass, kGood, Date::kNone, false, 0,
                     false, kNone, false},
        DocumentCase{"Malformed", Address::kLoopback,
                     LoopbackHttpServer::Response(200, R"({"fields":[{)"), Date::kStale, true, 1,
                     false, kNone, true},
        DocumentCase{
            "SwitchNotABoolean", Address::kLoopback,
            LoopbackHttpServer::Response(200, R"({"fields":[{"SendLogPressButton1":"yes"}]})"),
            Date::kStale, true, 1, false, kNone, true},
        DocumentCase{"ServerError", Address::kLoopback,
                     LoopbackHttpServer::Response(500, kGoodDocument), Date::kNone, false, 1, false,
                     kNone, true},
        DocumentCase{"ServerDown", Address::kClosedPort, "", Date::kNone, false, 1, false, kNone,
                     true}),
    [](const auto& info) { return std::string(info.param.name); });

struct ProcessCase {
  const char* name;
  const char* json;
  // The expected return value of Processjson. True does not mean that a switch changed: an object
  // without fields, or with an empty list, is also accepted.
  bool taken;
  std::array<bool, 4> switches;  // after the earlier document (switches 1 and 4 on)
};
void PrintTo(const ProcessCase& c, std::ostream* out) {
  *out << c.name;
}

class SwitchDocument : public ::testing::TestWithParam<ProcessCase> {};

// The first document turns switches 1 and 4 on, so every case starts from a state that differs
// from all off. A rejected document must leave exactly that state behind.
TEST_P(SwitchDocument, IsTakenWholeOrNotAtAll) {
  fixtures::ShellWorld shell;
  CheckValue& check = shell.Add<CheckValue>("CheckValue");
  ASSERT_TRUE(
      check.Processjson(R"({"fields":[{"SendLogPressButton1":true,"SendLogPressButton4":true}]})"));
  const ProcessCase& c = GetParam();
  EXPECT_EQ(check.Processjson(c.json), c.taken);
  EXPECT_EQ((std::array{CheckValue::pressButton1, CheckValue::pressButton2,
                        CheckValue::pressButton3, CheckValue::pressButton4}),
            c.switches);
}

// A member missing from an element turns its switch off, while a missing or empty list changes
// nothing. In OneBadElementSpoilsAll the first element is valid, yet switch 2 stays off because
// the 3 after it rejects the whole document.
INSTANTIATE_TEST_SUITE_P(
    Documents, SwitchDocument,
    ::testing::Values(
        ProcessCase{"MissingMembersAreOff",
                    R"({"fields":[{"SendLogPressButton2":true}]})",
                    true,
                    {false, true, false, false}},
        ProcessCase{"NoFieldsKeepsTheList", R"({"other":1})", true, {true, false, false, true}},
        ProcessCase{
            "EmptyListKeepsTheSwitches", R"({"fields":[]})", true, {true, false, false, true}},
        ProcessCase{
            "NotAnObject", R"([{"SendLogPressButton2":true}])", false, {true, false, false, true}},
        ProcessCase{"FieldsNotAList",
                    R"({"fields":{"SendLogPressButton2":true}})",
                    false,
                    {true, false, false, true}},
        ProcessCase{"OneBadElementSpoilsAll",
                    R"({"fields":[{"SendLogPressButton2":true},3]})",
                    false,
                    {true, false, false, true}},
        ProcessCase{"NotJson", "SendLogPressButton2=true", false, {true, false, false, true}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
