#pragma once
// The player's finger on the field, as the battle's and the menu's weapon controllers follow it:
// the first finger down is adopted, a press that starts on the interface is no drag, and the
// drag's start and current world points go to the controller's `pos1` and `pos2`.
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/camera.hpp"

namespace game {

template <class Controller, class Began, class Moved, class Ended>
void FollowFinger(Controller& c, Began began, Moved moved, Ended ended) {
  engine::Input& input = c.world().template System<engine::Input>();
  engine::Camera* camera = engine::Camera::Main(c.world());
  const int count = input.touchCount();
  if (count == 0) {
    c.f_id = -1;
    c.isAiming = false;
  }
  for (int i = 0; i < count; ++i) {
    const engine::Touch touch = input.GetTouch(i);
    if (c.f_id == -1 || c.f_id > count - 1) c.f_id = touch.fingerId;
    const engine::Vec3 screen =
        camera ? camera->ScreenToWorldPoint(touch.position) : engine::Vec3{};
    if constexpr (requires { c.screen; }) c.screen = screen;
    const engine::Vec2 point = screen.xy();
    if (touch.fingerId != c.f_id) continue;
    switch (touch.phase) {
      case engine::TouchPhase::kBegan:
        if (input.IsPointerOverUi(touch.fingerId)) break;
        c.isAiming = true;
        c.pos1 = c.pos2 = point;
        began();
        break;
      case engine::TouchPhase::kMoved:
      case engine::TouchPhase::kStationary:
        if (!c.isAiming) break;
        c.pos2 = point;
        moved();
        break;
      case engine::TouchPhase::kEnded:
      case engine::TouchPhase::kCanceled:
        if (!c.isAiming) break;
        c.isAiming = false;
        c.f_id = -1;
        ended();
        break;
    }
  }
}

}  // namespace game
