#pragma once
// What differs between the desktop program and the browser page: the device's services, the web
// request, where a window can show and who drives the frames. Each platform builds its own file (desktop_platform.cpp,
// browser_platform.cpp).
#include <functional>
#include <memory>
#include <string>

#include "engine/services/device_service.hpp"
#include "engine/services/web_service.hpp"

namespace app {

std::unique_ptr<engine::DeviceService> CreatePlatformDevice(const std::string& region, const std::string& language);
std::unique_ptr<engine::WebService> CreatePlatformWeb();

// Why this platform has nowhere to show a window, before SDL is asked (empty when it may have).
std::string MissingDisplay();

struct FrameLoop {
  std::function<bool()> frame;          // one frame; false ends the loop
  std::function<std::string()> report;  // the run report as JSON text, for a page's test hook
};

// Runs frames until one returns false. A browser page draws on the display's frames instead of
// looping, so there this never returns: the program stays alive with the page.
void RunFrameLoop(FrameLoop loop);

}  // namespace app
