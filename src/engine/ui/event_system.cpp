/*
 * Turns pointer events into presses on controls. Process finds the top graphic under a finger,
 * climbs from it to the control that owns it, and remembers that pair in presses_ until the finger
 * is lifted or cancelled. Moves and lifts go to the remembered control, whatever is under the
 * finger by then. Canvases register themselves while enabled, and their sortingOrder decides which
 * is asked first.
 */
#include "engine/ui/event_system.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"

namespace engine {

void EventSystem::AddCanvas(Canvas& canvas) {
  // Keeps each canvas listed once, so RemoveCanvas takes it out entirely.
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) {
    canvases_.push_back(&canvas);
  }
}

void EventSystem::RemoveCanvas(Canvas& canvas) {
  std::erase(canvases_, &canvas);
}

std::vector<Canvas*> EventSystem::CanvasesInDrawOrder() const {
  std::vector<Canvas*> order = canvases_;
  // Sorted on every call, so a changed sortingOrder counts at once. Being stable, it leaves
  // canvases of equal order as they were added, and the later one is hit first.
  std::stable_sort(order.begin(), order.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  return order;
}

Graphic* EventSystem::Raycast(Vec2 pixel) const {
  // The last one drawn is hit first.
  const std::vector<Canvas*> order = CanvasesInDrawOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    if (Graphic* hit = (*it)->Raycast(pixel)) return hit;
  }
  return nullptr;
}

// Climbs from the graphic through its parents, so a press on a button's icon finds the button. The
// canvas's own object is still searched before the climb stops, so a nested canvas never hands
// presses to a control outside it.
Selectable* EventSystem::ControlOf(Graphic& graphic) {
  for (Transform* t = &graphic.transform(); t != nullptr; t = t->parent()) {
    GameObject& object = t->gameObject();
    for (Selectable* control : object.GetComponents<Selectable>()) {
      if (control->enabled()) return control;
    }
    if (object.GetComponent<Canvas>() != nullptr) break;
  }
  return nullptr;
}

Selectable* EventSystem::ControlAt(Vec2 pixel) const {
  // A graphic without a control still counts as the hit and hides controls beneath it.
  Graphic* hit = Raycast(pixel);
  return hit ? ControlOf(*hit) : nullptr;
}

void EventSystem::Process(std::span<const PointerEvent> events,
                          const std::function<void(int finger_id)>& on_began_over_ui) {
  for (const PointerEvent& event : events) {
    switch (event.phase) {
      case PointerPhase::kBegan: {
        Release(event.fingerId, nullptr);  // a finger that began again never ended its last press
        Graphic* hit = Raycast(event.position);
        if (hit == nullptr) break;
        // Reported for any graphic hit, even one that belongs to no control.
        if (on_began_over_ui) on_began_over_ui(event.fingerId);
        if (Selectable* control = ControlOf(*hit)) {
          presses_.push_back({event.fingerId, Ref<Selectable>(control)});
          control->PointerDown();
        }
        break;
      }
      case PointerPhase::kMoved:
        for (const Press& press : presses_) {
          if (press.fingerId != event.fingerId) continue;
          if (Selectable* control = press.control.get()) {
            // Compares controls, not graphics, so sliding from a button's image onto its icon
            // still counts as inside.
            control->PointerInside(ControlAt(event.position) == control);
          }
        }
        break;
      case PointerPhase::kStationary:
        break;
      case PointerPhase::kEnded:
        Release(event.fingerId, &event);
        break;
      case PointerPhase::kCanceled:
        Release(event.fingerId, nullptr);
        break;
    }
  }
}

// Ends the finger's press, if it has one. A null lifted means cancelled, and the control is then
// told the finger did not come up over it.
void EventSystem::Release(int finger_id, const PointerEvent* lifted) {
  auto it = std::find_if(presses_.begin(), presses_.end(),
                         [&](const Press& p) { return p.fingerId == finger_id; });
  if (it == presses_.end()) return;
  // Copied because the erase below invalidates the iterator.
  const Ref<Selectable> control = it->control;
  // Out of the list before any click handler runs; a handler may press or destroy anything.
  presses_.erase(it);
  if (Selectable* s = control.get()) s->PointerUp(lifted && ControlAt(lifted->position) == s);
}

}  // namespace engine
