#pragma once
// Routes presses to the interface. A touch that begins on a graphic that catches presses is over
// the interface (so the battlefield never sees it) and presses the button or toggle holding that
// graphic; lifting the finger over the same control clicks it, a cancelled touch never does.
#include <functional>
#include <span>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/world_system.hpp"

namespace engine {

class Canvas;
class Graphic;
class Selectable;
class World;

enum class PointerPhase { kBegan, kMoved, kStationary, kEnded, kCanceled };

struct PointerEvent {
  int fingerId = 0;
  Vec2 position;  // screen pixels, origin top-left, y down
  PointerPhase phase = PointerPhase::kBegan;
};

class EventSystem : public WorldSystem {
 public:
  explicit EventSystem(World& /*world*/) {}

  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);

  // The enabled canvases back to front, as they are drawn: by sort order, then as registered.
  std::vector<Canvas*> CanvasesInDrawOrder() const;
  // The top-most graphic catching presses at a screen point over every enabled canvas, or null.
  Graphic* Raycast(Vec2 pixel) const;
  // The enabled button or toggle a graphic belongs to: its own object's or the nearest parent's.
  static Selectable* ControlOf(Graphic& graphic);

  // One frame's touches, in order. `on_began_over_ui` hears every finger that began on the
  // interface.
  void Process(std::span<const PointerEvent> events,
               const std::function<void(int finger_id)>& on_began_over_ui);

 private:
  struct Press {
    int fingerId;
    Ref<Selectable> control;
  };
  Selectable* ControlAt(Vec2 pixel) const;
  void Release(int finger_id, const PointerEvent* lifted);

  std::vector<Canvas*> canvases_;
  std::vector<Press> presses_;
};

}  // namespace engine
