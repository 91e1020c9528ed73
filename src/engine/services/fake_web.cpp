#include "engine/services/fake_web.hpp"

#include <utility>

#include "engine/core/log.hpp"

namespace engine {

void FakeWeb::Get(const std::string& url, const WebLimits&, WebDone done) {
  requested_urls_.push_back(url);
  pending_.push_back(std::move(done));
}

void FakeWeb::Update(float) {
  if (!offline_) return;
  // Only the requests open now: an answer may ask again, and that one fails next frame.
  for (size_t open = pending_.size(); open > 0; --open) {
    WebResponse failed;
    failed.error = kOfflineError;
    Respond(std::move(failed));
  }
}

bool FakeWeb::Respond(WebResponse response) {
  if (pending_.empty()) {
    Log::Warn("fake web: Respond with no request open");
    return false;
  }
  WebDone done = std::move(pending_.front());
  pending_.pop_front();
  if (done) done(std::move(response));
  return true;
}

}  // namespace engine
