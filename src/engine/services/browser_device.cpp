/*
 * Carries device requests from C++ into page script through small EM_JS functions. Strings cross
 * as C pointers into the program's memory and are copied into JavaScript strings before use.
 * Keeping the screen on and sharing go to functions the page may put on Module; without them those
 * calls do nothing.
 */
#include "engine/services/browser_device.hpp"

#include <emscripten.h>

#include "engine/core/log.hpp"
#include "engine/services/url_scheme.hpp"

namespace engine {
namespace {

// noopener: the opened page gets no handle on the game's (and so window.open answers nothing).
EM_JS(void, OpenInNewTab, (const char* url), {
  window.open(UTF8ToString(url), "_blank", "noopener");
});

EM_JS(void, WriteClipboard, (const char* text), {
  const value = UTF8ToString(text);
  if (navigator.clipboard && navigator.clipboard.writeText) {
    // The write finishes later, so a refusal arrives as a rejected promise; it ends as a console
    // warning here and C++ is not told.
    navigator.clipboard.writeText(value).catch((e) => console.warn("clipboard: " + e));
  }
});

EM_JS(void, RequestWakeLock, (int keep_on), {
  if (Module.fletchmoorKeepScreenOn) Module.fletchmoorKeepScreenOn(!!keep_on);
});

EM_JS(void, SharePictureFile, (const char* path, const char* text), {
  if (Module.fletchmoorShare) Module.fletchmoorShare(UTF8ToString(path), UTF8ToString(text));
});

}  // namespace

BrowserDevice::BrowserDevice(const std::string& region, const std::string& language)
    : locale_(WithOverrides(LocaleFromEnvironment(), region, language)) {}

bool BrowserDevice::PlatformOpenUrl(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    Log::Warn("device: refused to open an address (scheme '", UrlScheme(url), "')");
    return false;
  }
  // The temporary string lives until the call returns, long enough for the script to copy it.
  OpenInNewTab(StoreWebAddress(url).c_str());
  return true;
}

void BrowserDevice::PlatformSetClipboard(const std::string& text) { WriteClipboard(text.c_str()); }

void BrowserDevice::PlatformSetKeepScreenOn(bool keep_on) { RequestWakeLock(keep_on ? 1 : 0); }

void BrowserDevice::PlatformSharePicture(const std::string& path, const std::string& text) {
  SharePictureFile(path.c_str(), text.c_str());
}

}  // namespace engine
