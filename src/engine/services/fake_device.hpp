#pragma once
// Device for tests: records what the game asked of it; the test sets the answers.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/device_service.hpp"

namespace engine {

class FakeDevice final : public DeviceService {
 public:
  void OpenUrl(const std::string& url) override { opened_urls_.push_back(url); }
  bool IsAppInstalled(const std::string& package) override { return installed_.contains(package); }
  std::string Region() const override { return region_; }
  std::string Language() const override { return language_; }
  void SetKeepScreenOn(bool keep_on) override { keep_screen_on_ = keep_on; }
  void Quit() override { quit_requested_ = true; }
  bool QuitRequested() const override { return quit_requested_; }
  void Update(float) override {}

  void SetInstalled(const std::string& package) { installed_.insert(package); }
  void SetRegion(std::string region) { region_ = std::move(region); }
  void SetLanguage(std::string language) { language_ = std::move(language); }
  const std::vector<std::string>& OpenedUrls() const { return opened_urls_; }
  bool KeepScreenOn() const { return keep_screen_on_; }

 private:
  std::vector<std::string> opened_urls_;
  std::set<std::string> installed_;
  std::string region_ = "US";
  std::string language_ = "en";
  bool keep_screen_on_ = false;
  bool quit_requested_ = false;
};

}  // namespace engine
