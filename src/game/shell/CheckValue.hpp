#pragma once
// Four on/off switches from a small remote document, fetched at most once a day and kept in the
// data folder; later starts within the day read the kept copy. Nothing in the game reads the
// switches yet.
//
// The document is outside input: it is fetched only over https, only up to a small size, and it
// must parse before it replaces the kept copy. Where it lives and what it is called never depend
// on what it says.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/services/web_service.hpp"

namespace game {

class CheckValue : public engine::Component {
 public:
  struct fields {
    bool SendLogPressButton1 = false;
    bool SendLogPressButton2 = false;
    bool SendLogPressButton3 = false;
    bool SendLogPressButton4 = false;
  };
  struct RootObject {
    std::vector<CheckValue::fields> fields;
  };
  // The tests' loopback servers speak plain http on 127.0.0.1; the game never passes this.
  struct AllowLoopbackHttp {};

  static constexpr const char* kLocalCopy = "CheckValue.json";
  static constexpr int64_t kFetchEverySeconds = 24 * 60 * 60;
  static constexpr float kRetrySeconds = 60;

  static inline engine::Ref<CheckValue> instance;
  // The document's address; empty: it is never fetched.
  std::string UrlJson;
  static inline bool pressButton1 = false;
  static inline bool pressButton2 = false;
  static inline bool pressButton3 = false;
  static inline bool pressButton4 = false;
  static bool _is_pressButton1() { return pressButton1; }
  static bool _is_pressButton2() { return pressButton2; }
  static bool _is_pressButton4() { return pressButton4; }
  // Seconds since 1970 (UTC) when the next fetch is due, and what is left of the wait.
  int64_t targetTime = 0;
  int64_t timeLeft = 0;
  // The due time as read from "DateCheckValue".
  int64_t temp = 0;
  RootObject myPlayerStatsList;
  // The largest document taken (content sets it).
  size_t max_document_bytes = 4096;

  CheckValue() = default;
  explicit CheckValue(AllowLoopbackHttp) : allow_loopback_http_(true) {}

  void Awake() override;

  // Takes the switches from the kept copy; a missing or unreadable copy changes nothing.
  void ReadJson();
  // Takes the switches from a document, the last element of "fields" winning; a document
  // without "fields" keeps the list it had. False, changing nothing, when the text is not such
  // a document.
  bool Processjson(const std::string& json);
  // The kept copy's path in the data folder; empty without one.
  static std::string LocalCopyPath();

 private:
  engine::Routine ConnectToDataBase(bool permit);
  // No address, or one that is not https: no request at all.
  bool MayFetch() const;
  // A fetched answer: true when it was a document and its switches are taken.
  bool TakeDocument(const engine::WebResponse& response);
  // Replaces the copy whole, or leaves it as it was.
  static bool KeepCopy(const std::string& document);

  bool allow_loopback_http_ = false;
  std::optional<engine::WebResponse> answer_;
};

}  // namespace game
