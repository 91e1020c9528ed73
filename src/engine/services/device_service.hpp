#pragma once
// Phone facilities the game uses: store and web links, the clipboard, sister-app checks, locale,
// screen sleep and quitting.
//
// Every request is recorded here, before the platform acts on it (or refuses), so a run report
// reads the same whichever device ran the game.
#include <string>
#include <vector>

namespace engine {

class DeviceService {
 public:
  virtual ~DeviceService() = default;

  // Hands the address to the system (browser, store app); returns at once.
  void OpenUrl(const std::string& url) {
    opened_urls_.push_back(url);
    PlatformOpenUrl(url);
  }
  void SetClipboard(const std::string& text) {
    clipboard_ = text;
    PlatformSetClipboard(text);
  }
  void SetKeepScreenOn(bool keep_on) {
    keep_screen_on_ = keep_on;
    PlatformSetKeepScreenOn(keep_on);
  }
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
  // The platform's part of each request; a device that only records leaves them empty.
  virtual void PlatformOpenUrl(const std::string& /*url*/) {}
  virtual void PlatformSetClipboard(const std::string& /*text*/) {}
  virtual void PlatformSetKeepScreenOn(bool /*keep_on*/) {}

 private:
  std::vector<std::string> opened_urls_;
  std::string clipboard_;
  bool keep_screen_on_ = false;
  bool quit_requested_ = false;
};

}  // namespace engine
