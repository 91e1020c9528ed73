#pragma once
// Web for tests: records the addresses asked for; the test answers them in order.
#include <deque>
#include <string>
#include <vector>

#include "engine/services/web_service.hpp"

namespace engine {

class FakeWeb final : public WebService {
 public:
  void Get(const std::string& url, WebDone done) override;
  void Update(float) override {}
  size_t PendingCount() const override { return pending_.size(); }

  // Answers the oldest open request; false (and a log line) when none is open.
  bool Respond(WebResponse response);
  const std::vector<std::string>& RequestedUrls() const { return requested_urls_; }

 private:
  std::vector<std::string> requested_urls_;
  std::deque<WebDone> pending_;
};

}  // namespace engine
