#pragma once
// Web that never reaches the network: records the addresses asked for. A test answers them in
// order; an offline one (headless runs) fails each request on the next Update, as a phone with
// no connection would.
#include <deque>
#include <string>
#include <vector>

#include "engine/services/web_service.hpp"

namespace engine {

class FakeWeb final : public WebService {
 public:
  static constexpr const char* kOfflineError = "offline";

  explicit FakeWeb(bool offline = false) : offline_(offline) {}

  // The limits are the answering test's to honour.
  void Get(const std::string& url, const WebLimits& limits, WebDone done) override;
  using WebService::Get;
  void Update(float real_dt) override;
  size_t PendingCount() const override { return pending_.size(); }

  // Answers the oldest open request; false (and a log line) when none is open.
  bool Respond(WebResponse response);
  const std::vector<std::string>& RequestedUrls() const { return requested_urls_; }

 private:
  bool offline_;
  std::vector<std::string> requested_urls_;
  std::deque<WebDone> pending_;
};

}  // namespace engine
