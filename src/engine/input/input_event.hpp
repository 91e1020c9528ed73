#pragma once
// A raw event from whatever feeds the input system: the SDL front end, a replayed script or a
// test. The input system turns a frame's worth of these into the snapshot the game reads.
#include <cstdint>

#include "engine/core/math.hpp"

namespace engine {

struct InputEvent {
  enum class Kind {
    kFingerDown,
    kFingerMove,
    kFingerUp,
    kFingerCancel,
    kMouseDown,
    kMouseUp,
    kMouseMove,
    kBack,
    kFocus,
  };

  Kind kind = Kind::kBack;
  // Finger events: the source's own ids (SDL gives a touch device and a finger on it).
  std::int64_t device = 0;
  std::int64_t finger = 0;
  // Mouse button events: 0 left, 1 right, 2 middle.
  int button = 0;
  Vec2 position{};  // window pixels, origin top-left, y down
  bool focused = true;

  bool operator==(const InputEvent&) const = default;
};

}  // namespace engine
