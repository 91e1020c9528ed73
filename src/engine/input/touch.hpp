#pragma once
// One finger on the screen as the game sees it during a frame.
#include "engine/core/math.hpp"

namespace engine {

enum class TouchPhase { kBegan, kMoved, kStationary, kEnded, kCanceled };

struct Touch {
  // Small and reused: the lowest id not held by another touch, as phones report them.
  int fingerId = 0;
  Vec2 position;       // window pixels, origin top-left, y down
  Vec2 deltaPosition;  // movement since the previous frame
  TouchPhase phase = TouchPhase::kBegan;
};

const char* ToString(TouchPhase phase);

}  // namespace engine
