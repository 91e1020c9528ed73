#include "engine/ui/ui_input_bridge.hpp"

#include <vector>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/event_system.hpp"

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
  return PointerPhase::kCanceled;
}
}  // namespace

UiInputBridge::UiInputBridge(World& world) : world_(world) { world.System<Input>(); }

void UiInputBridge::BeginFrame() {
  Input& input = world_.System<Input>();
  std::vector<PointerEvent> events;
  for (int i = 0; i < input.touchCount(); ++i) {
    const Touch t = input.GetTouch(i);
    events.push_back({t.fingerId, t.position, ToPointerPhase(t.phase)});
  }
  world_.System<EventSystem>().Process(events, [&input](int id) { input.MarkTouchOverUi(id); });
}

}  // namespace engine
