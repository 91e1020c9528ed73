#pragma once
// The device in a browser page: links open in a new tab, text goes to the page's clipboard, the
// screen is kept on with a wake lock, a picture is shared through the Web Share API (else it
// downloads), and the locale is the browser's unless the page's address names one.
#include <string>

#include "engine/services/device_service.hpp"
#include "engine/services/locale_parts.hpp"

namespace engine {

class BrowserDevice final : public DeviceService {
 public:
  BrowserDevice(const std::string& region, const std::string& language);

  bool IsAppInstalled(const std::string&) override { return false; }
  std::string Region() const override { return locale_.region; }
  std::string Language() const override { return locale_.language; }
  void Update(float) override {}

 protected:
  bool PlatformOpenUrl(const std::string& url) override;
  void PlatformSetClipboard(const std::string& text) override;
  void PlatformSetKeepScreenOn(bool keep_on) override;
  void PlatformSharePicture(const std::string& path, const std::string& text) override;

 private:
  LocaleParts locale_;
};

}  // namespace engine
