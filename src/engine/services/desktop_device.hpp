#pragma once
// Desktop device: links go to the system opener, text to SDL's clipboard, there are no other
// apps to find, and the locale comes from the environment unless the command line names one.
#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/services/device_service.hpp"
#include "engine/services/locale_parts.hpp"

namespace engine {

struct DesktopDeviceSettings {
  std::string region;    // --region; empty: from the locale
  std::string language;  // --lang; empty: from the locale
  std::string opener = "xdg-open";
};

class DesktopDevice final : public DeviceService {
 public:
  explicit DesktopDevice(const DesktopDeviceSettings& settings = {});
  ~DesktopDevice() override;
  DesktopDevice(const DesktopDevice&) = delete;
  DesktopDevice& operator=(const DesktopDevice&) = delete;

  bool IsAppInstalled(const std::string&) override { return false; }
  std::string Region() const override { return locale_.region; }
  std::string Language() const override { return locale_.language; }
  // Reaps openers that have finished, without waiting for the others.
  void Update(float real_dt) override;

  // Opener processes not yet reaped.
  size_t RunningOpeners() const { return openers_.size(); }

 protected:
  // Only addresses IsOpenableUrl allows are opened; true once the opener has started.
  bool PlatformOpenUrl(const std::string& url) override;
  // Needs SDL video (a window); without it the text stays only in the record.
  void PlatformSetClipboard(const std::string& text) override;
  // Applied at once when SDL video runs, otherwise on the first Update after it starts.
  void PlatformSetKeepScreenOn(bool keep_on) override;

 private:
  void ReapFinishedOpeners();
  void ApplyKeepScreenOn();

  std::string opener_;
  LocaleParts locale_;
  bool keep_screen_on_applied_ = true;
  std::vector<pid_t> openers_;
};

}  // namespace engine
