#pragma once
// Phone facilities the game uses: store and web links, sister-app checks, locale, screen
// sleep and quitting.
#include <string>

namespace engine {

class DeviceService {
 public:
  virtual ~DeviceService() = default;

  // Hands the address to the system (browser, store app); returns at once.
  virtual void OpenUrl(const std::string& url) = 0;
  // Whether another app could be launched; any failure to tell counts as not installed.
  virtual bool IsAppInstalled(const std::string& package) = 0;
  // Upper-case region, as "RU".
  virtual std::string Region() const = 0;
  // Lower-case language, as "ru".
  virtual std::string Language() const = 0;
  virtual void SetKeepScreenOn(bool keep_on) = 0;
  // Asks the frame loop to end; the loop reads QuitRequested.
  virtual void Quit() = 0;
  virtual bool QuitRequested() const = 0;
  virtual void Update(float real_dt) = 0;
};

}  // namespace engine
