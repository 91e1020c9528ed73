/*
 * Loads four switches from a JSON document and remembers when to fetch it again. Awake turns the
 * stored due time into timeLeft and starts ConnectToDataBase, which either reads the kept copy or
 * requests the document. Both ways lead to Processjson, which copies the values into static flags.
 * A fetched document is parsed first, then written to disk, and the due time is stored last, so a
 * failure at one step leaves the later ones undone.
 */
#include "game/shell/CheckValue.hpp"

#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/services/services.hpp"
#include "engine/services/url_scheme.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/storage/replace_file.hpp"

namespace game {
namespace {
namespace fs = std::filesystem;
using engine::Log;
using engine::PlayerPrefs;

constexpr const char* kDateKey = "DateCheckValue";
constexpr const char* kLoopbackHttp = "http://127.0.0.1";

int64_t Now() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// The whole text must be a number: from_chars stops at the first character it cannot use, so
// "123x" leaves stop short of end and is refused, as are empty text and a value too large for
// int64_t.
bool ParseDate(const std::string& text, int64_t& out) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && stop == end && !text.empty();
}

// A loopback address is the host itself, not one that merely starts like it ("127.0.0.1.evil").
bool IsLoopbackHttp(const std::string& url) {
  if (!url.starts_with(kLoopbackHttp)) return false;
  const size_t after = std::char_traits<char>::length(kLoopbackHttp);
  return url.size() == after || url[after] == ':' || url[after] == '/';
}

// One element of "fields": an object whose known members are booleans.
bool ParseElement(const nlohmann::json& element, CheckValue::fields& out) {
  if (!element.is_object()) return false;
  // Paired by index with names below, so both arrays must keep the same order and length.
  bool CheckValue::fields::*const members[] = {
      &CheckValue::fields::SendLogPressButton1, &CheckValue::fields::SendLogPressButton2,
      &CheckValue::fields::SendLogPressButton3, &CheckValue::fields::SendLogPressButton4};
  const char* const names[] = {"SendLogPressButton1", "SendLogPressButton2", "SendLogPressButton3",
                               "SendLogPressButton4"};
  for (size_t i = 0; i < std::size(members); ++i) {
    const auto found = element.find(names[i]);
    // A missing member keeps its default of false; one of another type rejects the whole document.
    if (found == element.end()) continue;
    if (!found->is_boolean()) return false;
    out.*members[i] = found->get<bool>();
  }
  return true;
}

// False when the text is not a switch document; `list` is left empty when it has no "fields".
bool ParseDocument(const std::string& text, std::optional<std::vector<CheckValue::fields>>& list) {
  // With exceptions off, malformed text yields a discarded value, which is not an object and so
  // fails the next test.
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) return false;
  const auto found = document.find("fields");
  if (found == document.end()) return true;
  if (!found->is_array()) return false;
  // Collected apart from list, so a bad element halfway through leaves the caller's list
  // untouched.
  std::vector<CheckValue::fields> parsed;
  for (const nlohmann::json& element : *found) {
    if (!ParseElement(element, parsed.emplace_back())) return false;
  }
  list = std::move(parsed);
  return true;
}
}  // namespace

void CheckValue::Awake() {
  temp = 0;
  timeLeft = 0;
  if (PlayerPrefs::HasKey(kDateKey)) {
    // An unreadable date, or one further ahead than a fetch ever sets (the clock was turned
    // back, or the save edited), means the copy's age is unknown: fetch now.
    const int64_t now = Now();
    // A date 3600 seconds ahead gives a timeLeft of 3600; one 90000 ahead exceeds the 86400 of a
    // full day and leaves timeLeft at 0, as does a date already past.
    if (ParseDate(PlayerPrefs::GetString(kDateKey), temp) && temp > now &&
        temp <= now + kFetchEverySeconds) {
      timeLeft = temp - now;
    }
  }
  // A second copy leaves before starting the routine, so it makes no request of its own.
  if (instance && instance.get() != this) {
    world().Destroy(&gameObject());
    return;
  }
  instance = this;
  StartRoutine("ConnectToDataBase", ConnectToDataBase(false));
}

engine::Routine CheckValue::ConnectToDataBase(bool permit) {
  // While the wait lasts the kept copy serves instead of the network; permit set to true would
  // fetch regardless.
  if (timeLeft > 0 && !permit) {
    ReadJson();
    co_return;
  }
  if (!MayFetch()) co_return;
  engine::WebLimits limits;
  limits.max_body_bytes = max_document_bytes;
  limits.https_only = !allow_loopback_http_;
  while (true) {
    // Cleared before each request, or the wait below would end at once on the previous, rejected
    // answer.
    answer_.reset();
    // The callback holds a Ref instead of a bare this and checks it, because the answer can arrive
    // after the component is gone.
    engine::Ref<CheckValue> self = this;
    auto answer = [self](engine::WebResponse response) {
      if (CheckValue* check = self.get()) check->answer_ = std::move(response);
    };
    world().System<engine::Services>().web().Get(UrlJson, limits, std::move(answer));
    while (!answer_) co_await engine::NextFrame{};
    // Success ends the routine; after a failure the same request is repeated once kRetrySeconds
    // have passed, with no limit on the number of tries.
    if (TakeDocument(*answer_)) co_return;
    co_await engine::WaitSeconds{kRetrySeconds};
  }
}

bool CheckValue::MayFetch() const {
  if (UrlJson.empty()) return false;
  if (engine::UrlScheme(UrlJson) == "https") return true;
  if (allow_loopback_http_ && IsLoopbackHttp(UrlJson)) return true;
  Log::Warn("switches: the document's address is not https; it is not fetched");
  return false;
}

bool CheckValue::TakeDocument(const engine::WebResponse& response) {
  if (!response.ok) {
    Log::Warn("switches: fetch failed (", response.error, "); again in ", kRetrySeconds, " s");
    return false;
  }
  // The size is checked here as well as in the request limits, before the body is parsed.
  if (response.body.size() > max_document_bytes) {
    Log::Warn("switches: the document is over ", max_document_bytes, " bytes; again in ",
              kRetrySeconds, " s");
    return false;
  }
  // Parsing comes before KeepCopy, so a broken answer cannot replace a good copy.
  if (!Processjson(response.body)) {
    Log::Warn("switches: the answer is not a switch document; again in ", kRetrySeconds, " s");
    return false;
  }
  // Without a kept copy the next start fetches again, so no date is stored.
  if (!KeepCopy(response.body)) return true;
  targetTime = Now() + kFetchEverySeconds;
  PlayerPrefs::SetString(kDateKey, std::to_string(targetTime));
  return true;
}

std::string CheckValue::LocalCopyPath() {
  const std::string folder = PlayerPrefs::DataFolder();
  return folder.empty() ? std::string() : (fs::path(folder) / kLocalCopy).string();
}

bool CheckValue::KeepCopy(const std::string& document) {
  const std::string path = LocalCopyPath();
  if (path.empty()) {
    Log::Warn("switches: no data folder; the document is not kept");
    return false;
  }
  std::error_code ignored;
  // The error is dropped here because a folder that could not be made shows up as a failed write
  // in ReplaceFile.
  fs::create_directories(fs::path(path).parent_path(), ignored);
  if (const std::string error = engine::ReplaceFile(path, document); !error.empty()) {
    Log::Warn("switches: ", error);
    return false;
  }
  return true;
}

void CheckValue::ReadJson() {
  const std::string path = LocalCopyPath();
  if (path.empty()) return;
  std::error_code error;
  // The error code form does not throw on failure, so a missing file ends up in the quiet return
  // below.
  const auto size = fs::file_size(path, error);
  // A copy this game wrote is never larger; anything else there is not read.
  if (error || size > max_document_bytes) return;
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.bad()) Processjson(text);
}

bool CheckValue::Processjson(const std::string& json) {
  std::optional<std::vector<fields>> list;
  if (!ParseDocument(json, list)) return false;
  // An empty "fields" array clears the list, so the loop below does not run and the static flags
  // keep their values. Without "fields" the old list is applied again.
  if (list) myPlayerStatsList.fields = std::move(*list);
  for (const fields& element : myPlayerStatsList.fields) {
    pressButton1 = element.SendLogPressButton1;
    pressButton2 = element.SendLogPressButton2;
    pressButton3 = element.SendLogPressButton3;
    pressButton4 = element.SendLogPressButton4;
  }
  return true;
}

}  // namespace game
