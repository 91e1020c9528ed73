#pragma once
// Web requests through the browser's fetch: the page's script does the transfer, and every Update
// collects the answers that have arrived, so no frame waits.
#include <cstddef>
#include <vector>

#include "engine/services/web_service.hpp"

namespace engine {

struct BrowserWebSettings {
  int timeout_ms = 10000;  // whole transfer
  size_t max_body_bytes = 64 * 1024;
};

class BrowserWeb final : public WebService {
 public:
  explicit BrowserWeb(BrowserWebSettings settings = {});
  ~BrowserWeb() override;
  BrowserWeb(const BrowserWeb&) = delete;
  BrowserWeb& operator=(const BrowserWeb&) = delete;

  // Only http and https (or https alone, as the limits ask); a redirect may not leave them.
  void Get(const std::string& url, const WebLimits& limits, WebDone done) override;
  using WebService::Get;
  void Update(float real_dt) override;
  size_t PendingCount() const override { return requests_.size(); }

 private:
  struct Request {
    int id = 0;  // the page's number for the transfer; 0 for one refused before it started
    WebDone done;
    WebResponse refusal;
  };

  BrowserWebSettings settings_;
  std::vector<Request> requests_;
};

}  // namespace engine
