/*
 * Turns the frame's touches into pointer events for the event system and answers scripted taps
 * that name a control. Touches go from Input to the event system, which calls back with the ids to
 * mark as over the interface. For taps, Input is given a lookup that returns a press point, or the
 * names that help explain why there is none.
 */
#include "engine/ui/ui_input_bridge.hpp"

#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_survey.hpp"

namespace engine {
namespace {
PointerPhase ToPointerPhase(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::kBegan: return PointerPhase::kBegan;
    case TouchPhase::kMoved: return PointerPhase::kMoved;
    case TouchPhase::kStationary: return PointerPhase::kStationary;
    case TouchPhase::kEnded: return PointerPhase::kEnded;
    case TouchPhase::kCanceled: return PointerPhase::kCanceled;
  }
  // A value outside the enumerators ends the pointer as cancelled.
  return PointerPhase::kCanceled;
}

TapLookup LookUpTap(const EventSystem& events, std::string_view name) {
  TapLookup lookup;
  if (const auto found = FindVisibleControl(events, name)) {
    lookup.centre = found->centre;
    // Visible is not the same as reachable: a pop-up drawn over the control takes the press.
    Graphic* hit = events.Raycast(found->centre);
    // A mismatch is only logged; the centre is returned all the same.
    if (!hit || EventSystem::ControlOf(*hit) != found->control) {
      Log::Warn("input script: the tap on '", name, "' lands on '",
                hit ? hit->gameObject().name : std::string("nothing"), "' drawn over it");
    }
    return lookup;
  }
  const UiSurvey survey = SurveyUi(events);
  for (const VisibleControl& c : survey.controls) {
    lookup.visible.push_back(c.control->gameObject().name);
  }
  // The name may belong to a control under a covering canvas; then the result also names the
  // cover.
  for (const VisibleControl& c : survey.covered) {
    if (c.control->gameObject().name == name) lookup.covered_by = survey.cover;
  }
  return lookup;
}
}  // namespace

UiInputBridge::UiInputBridge(World& world) : world_(world) {
  world.System<Input>().SetTapLookup(
      [&world](std::string_view name) { return LookUpTap(world.System<EventSystem>(), name); });
}

void UiInputBridge::BeginFrame() {
  Input& input = world_.System<Input>();
  std::vector<PointerEvent> events;
  for (int i = 0; i < input.touchCount(); ++i) {
    const Touch t = input.GetTouch(i);
    events.push_back({t.fingerId, t.position, ToPointerPhase(t.phase)});
  }
  // Runs on frames without touches too, with an empty list.
  world_.System<EventSystem>().Process(events, [&input](int id) { input.MarkTouchOverUi(id); });
}

}  // namespace engine
