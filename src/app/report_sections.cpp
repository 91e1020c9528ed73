/*
 * Turns the state a run has reached into JSON values, one function for each section. The functions
 * take what the stores, the world and the services hold at the time of the call and keep nothing
 * between calls, so their results depend on when the report is built.
 */
#include "app/report_sections.hpp"

#include <variant>

#include "engine/ui/event_system.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_survey.hpp"

namespace app {

nlohmann::json PrefsReport(engine::PrefsStore& store) {
  // Made an object from the start, so an empty store gives {} and not null.
  nlohmann::json prefs = nlohmann::json::object();
  for (const engine::PrefsEntry& entry : store.Entries()) {
    // The type held by the entry decides the JSON type, so a stored string "5" stays a string and
    // does not become a number.
    std::visit([&](const auto& value) { prefs[entry.key] = value; }, entry.value);
  }
  return prefs;
}

nlohmann::json SceneHistoryReport(SceneHistory& history) {
  nlohmann::json visits = nlohmann::json::array();
  // Calling visits() first names the latest scene, so a load in the last frame is reported with
  // its name. That is why the history cannot be const here.
  for (const SceneHistory::Visit& v : history.visits()) {
    visits.push_back({{"frame", v.frame}, {"scene", v.scene}});
  }
  return visits;
}

nlohmann::json UiReport(engine::World& world) {
  const engine::UiSurvey survey = engine::SurveyUi(world.System<engine::EventSystem>());
  nlohmann::json buttons = nlohmann::json::array();
  for (const engine::VisibleControl& c : survey.controls) {
    // The position is the corner with the smallest coordinates, so the middle of a control at x
    // 100 with w 40 lies at 120.
    buttons.push_back({{"name", c.control->gameObject().name},
                       {"x", c.pixels.min.x},
                       {"y", c.pixels.min.y},
                       {"w", c.pixels.Width()},
                       {"h", c.pixels.Height()}});
  }
  nlohmann::json texts = nlohmann::json::array();
  for (const engine::Text* t : survey.texts) {
    texts.push_back({{"name", t->gameObject().name}, {"text", t->text}});
  }
  // A braced list made up of pairs that start with a string becomes a JSON object, not an array.
  return {{"panels", survey.panels}, {"buttons", buttons}, {"texts", texts}};
}

nlohmann::json AdvertsReport(const engine::AdvertCounts& counts) {
  return {{"interstitials", counts.interstitials},
          {"rewarded_requested", counts.rewarded_requested},
          {"rewarded_completed", counts.rewarded_completed}};
}

nlohmann::json DeviceReport(const engine::DeviceService& device) {
  return {{"opened_urls", device.OpenedUrls()},
          {"clipboard", device.Clipboard()},
          {"quit_requested", device.QuitRequested()},
          {"keep_screen_on", device.KeepScreenOn()}};
}

}  // namespace app
