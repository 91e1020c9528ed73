#pragma once
// Web requests on libcurl's multi interface: transfers advance a little in every Update, so a
// slow server never holds up a frame.
#include <curl/curl.h>

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/services/web_service.hpp"

namespace engine {

struct CurlWebSettings {
  float timeout_seconds = 10.0f;  // whole transfer, connection included
  size_t max_body_bytes = 64 * 1024;
};

class CurlWeb final : public WebService {
 public:
  explicit CurlWeb(CurlWebSettings settings = {});
  ~CurlWeb() override;
  CurlWeb(const CurlWeb&) = delete;
  CurlWeb& operator=(const CurlWeb&) = delete;

  // Only http and https (or https alone, as the limits ask); redirects may not leave them either.
  void Get(const std::string& url, const WebLimits& limits, WebDone done) override;
  using WebService::Get;
  // Answers finished and refused requests.
  void Update(float real_dt) override;
  size_t PendingCount() const override { return active_.size() + refused_.size(); }

 private:
  struct Request;
  using Answer = std::pair<WebDone, WebResponse>;

  static size_t Receive(char* data, size_t size, size_t count, void* request);
  void Refuse(WebDone done, std::string error);
  Answer Finish(Request& request, CURLcode result) const;
  long TimeoutMs() const;

  CurlWebSettings settings_;
  CURLM* multi_ = nullptr;
  std::vector<std::unique_ptr<Request>> active_;
  std::vector<Answer> refused_;
};

}  // namespace engine
