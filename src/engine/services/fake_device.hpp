#pragma once
// Device that only records what the game asks of it (opened addresses, clipboard, screen, quit):
// the test fake, and the device of headless runs, which must never start a browser. Region and
// language are given; no other app is installed unless a test says so. It takes the addresses a
// desktop opener would take, unless a test breaks its opener.
#include <set>
#include <string>
#include <utility>

#include "engine/services/device_service.hpp"
#include "engine/services/locale_parts.hpp"

namespace engine {

class FakeDevice final : public DeviceService {
 public:
  explicit FakeDevice(LocaleParts locale = {}) : locale_(std::move(locale)) {}

  bool IsAppInstalled(const std::string& package) override { return installed_.contains(package); }
  std::string Region() const override { return locale_.region; }
  std::string Language() const override { return locale_.language; }
  void Update(float) override {}

  void SetInstalled(const std::string& package) { installed_.insert(package); }
  void SetRegion(std::string region) { locale_.region = std::move(region); }
  void SetLanguage(std::string language) { locale_.language = std::move(language); }
  // As a desktop whose opener cannot start: every address is refused (and still recorded).
  void BreakOpener() { opener_broken_ = true; }

 protected:
  bool PlatformOpenUrl(const std::string& url) override { return !opener_broken_ && CanOpenUrl(url); }

 private:
  bool opener_broken_ = false;
  std::set<std::string> installed_;
  LocaleParts locale_;
};

}  // namespace engine
