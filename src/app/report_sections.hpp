#pragma once
// Sections of the run report that show the test bench what the player would see and what the
// game asked of the platform: the save, the scenes opened, the interface, adverts and device.
#include <nlohmann/json.hpp>

#include "app/scene_history.hpp"
#include "engine/core/world.hpp"
#include "engine/services/counting_adverts.hpp"
#include "engine/services/device_service.hpp"
#include "engine/storage/prefs_store.hpp"

namespace app {

// Every stored key with its value, an integer or a string.
nlohmann::json PrefsReport(engine::PrefsStore& store);
// [{"frame", "scene"}], the first scene at frame 0.
nlohmann::json SceneHistoryReport(SceneHistory& history);
// {"panels": [names], "buttons": [{"name", "x", "y", "w", "h"}], "texts": [{"name", "text"}]}:
// open panels, the controls a scripted tap can work (screen pixels, top-left origin, back to
// front) and the texts on screen.
nlohmann::json UiReport(engine::World& world);
nlohmann::json AdvertsReport(const engine::AdvertCounts& counts);
// {"opened_urls", "clipboard", "quit_requested", "keep_screen_on"}
nlohmann::json DeviceReport(const engine::DeviceService& device);

}  // namespace app
