/*
 * Runs each web request as a libcurl easy handle attached to one shared multi handle. Get checks
 * the address, configures a handle and queues it; Update then drives the transfers, during which
 * Receive gathers the bodies, and Finish turns each completed handle into a response. Requests
 * that cannot start wait in refused_, so their callbacks run from Update as well. Destroying the
 * object drops open requests without answering them.
 */
#include "engine/services/curl_web.hpp"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>

#include "engine/core/log.hpp"
#include "engine/services/url_scheme.hpp"

namespace engine {
namespace {
constexpr const char* kWebProtocols = "http,https";
constexpr const char* kHttpsOnly = "https";
constexpr long kMaxRedirects = 5;
constexpr const char* kUserAgent = "Fletchmoor2";

// The global setup is shared by the whole process, so further CurlWeb objects must not repeat it.
void InitializeCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
}  // namespace

// Held through unique_ptr because curl keeps raw pointers to the request and its error buffer; the
// address must stay put while active_ grows or shrinks.
struct CurlWeb::Request {
  CURL* easy = nullptr;
  size_t max_body_bytes = 0;
  bool too_large = false;
  std::string body;
  WebDone done;
  char error[CURL_ERROR_SIZE] = {};
};

CurlWeb::CurlWeb(CurlWebSettings settings) : settings_(settings) {
  InitializeCurlOnce();
  multi_ = curl_multi_init();
  if (multi_ == nullptr) Log::Error("web: cannot start libcurl; every request will fail");
}

// Each easy handle is detached before it is freed, and the multi handle goes last, once nothing is
// attached to it.
CurlWeb::~CurlWeb() {
  for (const auto& request : active_) {
    curl_multi_remove_handle(multi_, request->easy);
    curl_easy_cleanup(request->easy);
  }
  if (multi_ != nullptr) curl_multi_cleanup(multi_);
}

// Called by curl for each piece of the body. The size is tested before appending, so the stored
// body stays within the cap, and a body of exactly the cap is accepted.
size_t CurlWeb::Receive(char* data, size_t size, size_t count, void* user) {
  auto& request = *static_cast<Request*>(user);
  const size_t bytes = size * count;
  if (request.body.size() + bytes > request.max_body_bytes) {
    request.too_large = true;
    return 0;  // anything but `bytes` aborts the transfer
  }
  request.body.append(data, bytes);
  return bytes;
}

void CurlWeb::Refuse(WebDone done, std::string error) {
  Log::Warn("web: ", error);
  WebResponse response;
  response.error = std::move(error);
  refused_.emplace_back(std::move(done), std::move(response));
}

void CurlWeb::Get(const std::string& url, const WebLimits& limits, WebDone done) {
  if (std::string refusal = WebRequestRefusal(url, limits.https_only); !refusal.empty()) {
    Refuse(std::move(done), std::move(refusal));
    return;
  }
  auto request = std::make_unique<Request>();
  request->easy = multi_ != nullptr ? curl_easy_init() : nullptr;
  if (request->easy == nullptr) {
    Refuse(std::move(done), "cannot start a request for '" + url + "'");
    return;
  }
  request->max_body_bytes = limits.max_body_bytes > 0 ? std::min(limits.max_body_bytes, settings_.max_body_bytes)
                                                      : settings_.max_body_bytes;
  request->done = std::move(done);
  CURL* easy = request->easy;
  // curl copies the strings given as options, so url need not outlive this call. The write target
  // and the error buffer are not copied and must last as long as the handle.
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  const char* protocols = limits.https_only ? kHttpsOnly : kWebProtocols;
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols);
  // Redirect targets have their own protocol list; setting both keeps an https-only request on
  // https after a redirect.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, TimeoutMs());
  // Signals would reach the game's thread; the threaded resolver needs none.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, kUserAgent);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlWeb::Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->error);
  // The request is not in active_ yet, so its handle has to be freed here, and the callback is
  // taken back out of it for the refusal.
  if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
    curl_easy_cleanup(easy);
    Refuse(std::move(request->done), "cannot queue a request for '" + url + "'");
    return;
  }
  active_.push_back(std::move(request));
}

// Returns long because curl_easy_setopt reads this option as a long from its variable arguments;
// 10 seconds gives 10000.
long CurlWeb::TimeoutMs() const {
  return std::lround(settings_.timeout_seconds * 1000.0f);
}

CurlWeb::Answer CurlWeb::Finish(Request& request, CURLcode result) const {
  WebResponse response;
  long status = 0;
  curl_easy_getinfo(request.easy, CURLINFO_RESPONSE_CODE, &status);
  response.status = static_cast<int>(status);
  // Tested first because curl reports the abort from Receive as a plain write error, which would
  // hide the real reason.
  if (request.too_large) {
    response.error = "response larger than " + std::to_string(request.max_body_bytes) + " bytes";
  } else if (result == CURLE_OPERATION_TIMEDOUT) {
    response.error = "timed out after " + std::to_string(TimeoutMs()) + " ms";
  } else if (result != CURLE_OK) {
    // The error buffer holds the more specific message but may be empty, in which case the general
    // text for the code is used.
    response.error = request.error[0] != '\0' ? request.error : curl_easy_strerror(result);
  } else if (status < 200 || status > 299) {
    // The transfer itself worked, so the server's body is passed on beside the error: a 404 page
    // arrives with ok false and status 404.
    response.error = "HTTP status " + std::to_string(status);
    response.body = std::move(request.body);
  } else {
    response.ok = true;
    response.body = std::move(request.body);
  }
  if (!response.ok) Log::Warn("web: request failed: ", response.error);
  return {std::move(request.done), std::move(response)};
}

void CurlWeb::Update(float) {
  std::vector<Answer> answers = std::move(refused_);
  // A moved-from vector has no guaranteed contents, so it is emptied explicitly to keep refusals
  // from being answered twice.
  refused_.clear();
  if (multi_ != nullptr && !active_.empty()) {
    int running = 0;
    curl_multi_perform(multi_, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      CURL* easy = message->easy_handle;
      // Copied now because the message is no longer valid once its handle is removed from the
      // multi handle.
      const CURLcode result = message->data.result;
      const auto found = std::find_if(active_.begin(), active_.end(), [easy](const auto& request) {
        return request->easy == easy;
      });
      if (found == active_.end()) continue;
      // Finish must come before the cleanup, since it reads the status from the handle. The erase
      // comes last because it destroys the buffers the handle points to.
      answers.push_back(Finish(**found, result));
      curl_multi_remove_handle(multi_, easy);
      curl_easy_cleanup(easy);
      active_.erase(found);
    }
  }
  // Answer last: a callback may start the next request.
  for (auto& [done, response] : answers) {
    if (done) done(std::move(response));
  }
}

}  // namespace engine
