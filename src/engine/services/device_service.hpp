#pragma once
// Phone facilities the game uses: store and web links, the clipboard, sister-app checks, locale,
// screen sleep and quitting.
//
// Every request is recorded here, before the platform acts on it (or refuses), so a run report
// reads the same whichever device ran the game.
#include <string>
#include <vector>

#include "engine/services/url_scheme.hpp"

namespace engine {

class DeviceService {
 public:
  virtual ~DeviceService() = default;

  // Hands the address to the system (browser, store app); returns at once, true when the
  // system took it. What the page then does is beyond the game's knowledge.
  bool OpenUrl(const std::string& url) {
    opened_urls_.push_back(url);
    return PlatformOpenUrl(url);
  }
  // Whether OpenUrl would hand the address on, so a link that cannot work is not offered.
  static bool CanOpenUrl(const std::string& url) { return IsOpenableUrl(url); }
  void SetClipboard(const std::string& text) {
    clipboard_ = text;
    PlatformSetClipboard(text);
  }
  void SetKeepScreenOn(bool keep_on) {
    keep_screen_on_ = keep_on;
    PlatformSetKeepScreenOn(keep_on);
  }
  // Offers a saved picture with its message to the system's share sheet, where there is one
  // (a browser's); the desktop has none, and the message is already on the clipboard.
  void SharePicture(const std::string& path, const std::string& text) { PlatformSharePicture(path, text); }
  // Asks the frame loop to end; the loop reads QuitRequested.
  void Quit() { quit_requested_ = true; }
  bool QuitRequested() const { return quit_requested_; }

  // Whether another app could be launched; any failure to tell counts as not installed.
  virtual bool IsAppInstalled(const std::string& package) = 0;
  // Upper-case region, as "RU".
  virtual std::string Region() const = 0;
  // Lower-case language, as "ru".
  virtual std::string Language() const = 0;
  virtual void Update(float real_dt) = 0;

  // What the game asked for so far.
  const std::vector<std::string>& OpenedUrls() const { return opened_urls_; }
  const std::string& Clipboard() const { return clipboard_; }
  bool KeepScreenOn() const { return keep_screen_on_; }

 protected:
  // The platform's part of each request. A device that only records takes every address the
  // system opener would take, so headless runs follow the desktop's paths.
  virtual bool PlatformOpenUrl(const std::string& url) { return CanOpenUrl(url); }
  virtual void PlatformSetClipboard(const std::string& /*text*/) {}
  virtual void PlatformSetKeepScreenOn(bool /*keep_on*/) {}
  virtual void PlatformSharePicture(const std::string& /*path*/, const std::string& /*text*/) {}

 private:
  std::vector<std::string> opened_urls_;
  std::string clipboard_;
  bool keep_screen_on_ = false;
  bool quit_requested_ = false;
};

}  // namespace engine
