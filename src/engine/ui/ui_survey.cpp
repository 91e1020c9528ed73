/*
 * Collects panels, pressable controls and texts by walking the canvases in draw order and visiting
 * the objects of each. One survey is filled along the way, so the order of the walk decides the
 * result: a covering canvas moves the controls found before it to the covered list, and a search
 * by name takes the last match.
 */
#include "engine/ui/ui_survey.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"

namespace engine {
namespace {

// Seen at all: it has an area, some of it is on screen and it is not faded out.
bool OnScreen(const Canvas::ObjectNode& node, Vec2 screen) {
  if (node.alpha <= 0 || node.frame.Collapsed()) return false;
  const Rect r = node.frame.PixelBounds();
  return r.Width() > 0 && r.Height() > 0 && r.max.x > 0 && r.min.x < screen.x && r.max.y > 0 &&
         r.min.y < screen.y;
}

// The rect's centre, or for one hanging off the screen the middle of its part on screen: a
// finger cannot press outside the screen.
Vec2 PressPoint(const UiFrame& frame, Vec2 screen) {
  const Vec2 centre = frame.to_pixels.Apply((frame.rect.min + frame.rect.max) * 0.5f);
  if (Rect{{0, 0}, screen}.Contains(centre)) return centre;
  const Rect r = frame.PixelBounds();
  // Clips the bounds to the screen: on a screen 1000 wide, a rect from x 900 to 1200 has its
  // centre at 1050, so the press goes to (900 + 1000) / 2 = 950.
  const Vec2 low{std::max(r.min.x, 0.0f), std::max(r.min.y, 0.0f)};
  const Vec2 high{std::min(r.max.x, screen.x), std::min(r.max.y, screen.y)};
  return (low + high) * 0.5f;
}

void SurveyNode(const Canvas::ObjectNode& node, Vec2 screen, UiSurvey& survey) {
  // Panels are recorded before the visibility test, so one that is faded out or off screen is
  // still listed.
  if (node.object.GetComponent<Panel>() != nullptr) survey.panels.push_back(node.object.name);
  if (!OnScreen(node, screen)) return;
  if (node.blocksRaycasts) {
    for (Selectable* control : node.object.GetComponents<Selectable>()) {
      if (!control->enabled() || !control->interactable()) continue;
      survey.controls.push_back(
          {control, node.frame.PixelBounds(), PressPoint(node.frame, screen)});
    }
  }
  for (const Text* text : node.object.GetComponents<Text>()) {
    if (text->enabled() && !text->text.empty() && text->color.a > 0) survey.texts.push_back(text);
  }
}

}  // namespace

UiSurvey SurveyUi(const EventSystem& events) {
  UiSurvey survey;
  for (const Canvas* canvas : events.CanvasesInDrawOrder()) {
    if (canvas->covers) {
      // Must happen before this canvas is visited, so that its own controls stay in the visible
      // list. A second cover adds to the covered controls but replaces the name.
      survey.covered.insert(survey.covered.end(), survey.controls.begin(), survey.controls.end());
      survey.controls.clear();
      survey.cover = canvas->gameObject().name;
    }
    const Vec2 screen = canvas->screenSize();
    canvas->VisitObjects([&](const Canvas::ObjectNode& node) { SurveyNode(node, screen, survey); });
  }
  return survey;
}

std::optional<VisibleControl> FindVisibleControl(const EventSystem& events, std::string_view name) {
  std::optional<VisibleControl> top;
  for (const VisibleControl& c : SurveyUi(events).controls) {
    if (c.control->gameObject().name == name) top = c;
  }
  return top;
}

}  // namespace engine
