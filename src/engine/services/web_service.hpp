#pragma once
// The one kind of web request the game makes: fetch a small document without stalling a frame.
#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace engine {

struct WebResponse {
  bool ok = false;  // the transfer finished and the status is 2xx
  int status = 0;   // HTTP status; 0 when no answer arrived
  std::string body;
  std::string error;  // empty when ok
};

using WebDone = std::function<void(WebResponse)>;

// What one request may do, beyond the service's own rules.
struct WebLimits {
  size_t max_body_bytes = 0;  // a smaller cap than the service's; 0: the service's
  bool https_only = false;    // plain http refused, redirects included
};

class WebService {
 public:
  virtual ~WebService() = default;

  // Returns at once. `done` runs exactly once and never from inside Get, even for an address
  // refused outright. Requests still open when the service is destroyed are dropped unanswered.
  virtual void Get(const std::string& url, const WebLimits& limits, WebDone done) = 0;
  void Get(const std::string& url, WebDone done) { Get(url, WebLimits{}, std::move(done)); }
  virtual void Update(float real_dt) = 0;
  virtual size_t PendingCount() const = 0;
};

}  // namespace engine
