#include "engine/services/fake_web.hpp"

#include <utility>

#include "engine/core/log.hpp"

namespace engine {

void FakeWeb::Get(const std::string& url, WebDone done) {
  requested_urls_.push_back(url);
  pending_.push_back(std::move(done));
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
