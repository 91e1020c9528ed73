/*
 * Runs web requests as fetches in the page and hands their answers back through polling. Get
 * starts a transfer and keeps its number with the callback; the script fills an entry in a table
 * on Module under that number. Update looks for entries marked done, copies them out, deletes them
 * and then runs the callbacks. Numbers start at 1, which leaves 0 to mark a request refused before
 * it reached the page.
 */
#include "engine/services/browser_web.hpp"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/services/url_scheme.hpp"

namespace engine {
namespace {

// Starts a transfer; the answer waits in the page under the returned number. The body is read
// piece by piece and the transfer stopped once it passes the cap, so a large answer never lands
// whole.
EM_JS(int, FetchStart, (const char* url_text, int max_bytes, int https_only, int timeout_ms), {
  const table = Module.fletchmoorFetches || (Module.fletchmoorFetches = {next : 1, answers : {}});
  const id = table.next++;
  const url = UTF8ToString(url_text);
  const answer = {done : false, ok : false, status : 0, body : "", error : ""};
  table.answers[id] = answer;
  const abort = new AbortController();
  const timer = setTimeout(() => abort.abort(), timeout_ms);
  const finish = (error) => {
    clearTimeout(timer);
    answer.error = error;
    answer.ok = error === "";
    answer.done = true;
  };
  (async () => {
    const response = await fetch(url, {signal : abort.signal, redirect : "follow", credentials : "omit"});
    answer.status = response.status;
    const scheme = new URL(response.url || url).protocol;
    if (scheme !== "https:" && (https_only || scheme !== "http:")) {
      // Aborting stops the download of a body nobody will read; returning here keeps the message
      // from being replaced by the catch below.
      abort.abort();
      return finish("redirected to a " + scheme + " address");
    }
    const reader = response.body.getReader();
    const parts = [];
    let size = 0;
    for (;;) {
      const {done, value} = await reader.read();
      if (done) break;
      size += value.length;
      // Checked before the piece is kept: with a cap of 65536, a body of exactly 65536 bytes
      // passes and one more byte ends the transfer.
      if (size > max_bytes) {
        abort.abort();
        return finish("response larger than " + max_bytes + " bytes");
      }
      parts.push(value);
    }
    const bytes = new Uint8Array(size);
    let at = 0;
    for (const part of parts) {
      // The pieces are joined before decoding because a multi-byte character may be split between
      // two of them.
      bytes.set(part, at);
      at += part.length;
    }
    answer.body = new TextDecoder().decode(bytes);
    finish(response.ok ? "" : "HTTP status " + response.status);
  })().catch((e) => finish(abort.signal.aborted && !answer.error ? "timed out after " + timeout_ms + " ms" : String(e)));
  return id;
});

EM_JS(int, FetchDone, (int id), {
  const answer = Module.fletchmoorFetches.answers[id];
  return answer && answer.done ? 1 : 0;
});

EM_JS(int, FetchStatus, (int id), { return Module.fletchmoorFetches.answers[id].status; });
EM_JS(int, FetchOk, (int id), { return Module.fletchmoorFetches.answers[id].ok ? 1 : 0; });

// Text of the answer's body (part 0) or error (part 1), in memory the caller frees.
EM_JS(char*, FetchText, (int id, int part), {
  const answer = Module.fletchmoorFetches.answers[id];
  const text = part === 0 ? answer.body : answer.error;
  const size = lengthBytesUTF8(text) + 1;
  const memory = _malloc(size);
  stringToUTF8(text, memory, size);
  return memory;
});

EM_JS(void, FetchForget, (int id), { delete Module.fletchmoorFetches.answers[id]; });

// Copies the text into a std::string and then frees the block that FetchText allocated, so each
// call must fetch the text anew.
std::string TakeText(int id, int part) {
  char* text = FetchText(id, part);
  std::string result = text ? text : "";
  std::free(text);
  return result;
}

}  // namespace

BrowserWeb::BrowserWeb(BrowserWebSettings settings) : settings_(settings) {}

// Deleting the table entry is enough: a running script holds its own reference to the answer and
// writes its result there without touching this object.
BrowserWeb::~BrowserWeb() {
  // Transfers still open finish in the page unheard.
  for (const Request& request : requests_) {
    if (request.id != 0) FetchForget(request.id);
  }
}

// A refused address is queued like a transfer, so its callback also runs from Update and not
// inside this call.
void BrowserWeb::Get(const std::string& url, const WebLimits& limits, WebDone done) {
  if (std::string error = WebRequestRefusal(url, limits.https_only); !error.empty()) {
    WebResponse refusal;
    refusal.error = std::move(error);
    requests_.push_back({0, std::move(done), std::move(refusal)});
    return;
  }
  // A caller can lower the configured cap but not raise it, and 0 means no wish of its own:
  // against 65536, asking for 1000 gives 1000, while 0 or 200000 gives 65536.
  const size_t cap = limits.max_body_bytes > 0 ? std::min(limits.max_body_bytes, settings_.max_body_bytes)
                                               : settings_.max_body_bytes;
  const int id = FetchStart(url.c_str(), static_cast<int>(cap), limits.https_only ? 1 : 0, settings_.timeout_ms);
  requests_.push_back({id, std::move(done), {}});
}

void BrowserWeb::Update(float) {
  // Answered outside the list: a handler may start another request.
  std::vector<std::pair<WebDone, WebResponse>> answers;
  std::erase_if(requests_, [&answers](Request& request) {
    if (request.id == 0) {
      answers.emplace_back(std::move(request.done), std::move(request.refusal));
      return true;
    }
    // Nothing has been moved out of the request yet, so one still in flight keeps its callback for
    // a later Update.
    if (FetchDone(request.id) == 0) return false;
    WebResponse response;
    response.status = FetchStatus(request.id);
    response.ok = FetchOk(request.id) != 0;
    // A failure carries its error and status without a body: a 404 gives status 404 and the text
    // "HTTP status 404".
    if (response.ok) {
      response.body = TakeText(request.id, 0);
    } else {
      response.error = TakeText(request.id, 1);
    }
    FetchForget(request.id);
    answers.emplace_back(std::move(request.done), std::move(response));
    return true;
  });
  for (auto& [done, response] : answers) done(std::move(response));
}

}  // namespace engine
