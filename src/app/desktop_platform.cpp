/*
 * Supplies the desktop versions of the platform functions: it builds the device and web services,
 * checks that a display is configured, and calls the frame callback until it returns false.
 */
#include "app/platform.hpp"

#include <cstdlib>

#include "engine/services/curl_web.hpp"
#include "engine/services/desktop_device.hpp"

namespace app {

std::unique_ptr<engine::DeviceService> CreatePlatformDevice(const std::string& region, const std::string& language) {
  engine::DesktopDeviceSettings device;
  device.region = region;
  device.language = language;
  return std::make_unique<engine::DesktopDevice>(device);
}

std::unique_ptr<engine::WebService> CreatePlatformWeb() { return std::make_unique<engine::CurlWeb>(); }

std::string MissingDisplay() {
  const auto set = [](const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
  };
  // One variable is enough, and one set to an empty string counts as unset.
  if (!set("DISPLAY") && !set("WAYLAND_DISPLAY")) return "neither DISPLAY nor WAYLAND_DISPLAY is set";
  return {};
}

void RunFrameLoop(FrameLoop loop) {
  while (loop.frame()) {
  }
}

}  // namespace app
