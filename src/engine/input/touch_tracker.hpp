#pragma once
// Turns a source's raw finger events into touches with phases, one frame at a time.
// A finger with no event in a frame is stationary; an ended or cancelled touch is reported for
// one frame and then dropped. A finger that goes down and up within one frame is reported as
// began in that frame and ended in the next, so the game never misses a tap.
#include <cstdint>
#include <vector>

#include "engine/input/touch.hpp"

namespace engine {

class TouchTracker {
 public:
  struct Pointer {
    std::int64_t device = 0;
    std::int64_t finger = 0;
    bool operator==(const Pointer&) const = default;
  };

  // Frame boundary: drops last frame's ended touches and makes the rest stationary.
  void BeginFrame();
  void Down(Pointer pointer, Vec2 position);
  void Move(Pointer pointer, Vec2 position);
  // phase is kEnded or kCanceled.
  void End(Pointer pointer, Vec2 position, TouchPhase phase);
  void CancelAll();

  const std::vector<Touch>& touches() const { return touches_; }
  bool HasFinger(int finger_id) const;

 private:
  struct Source {
    Pointer pointer;
    Vec2 frame_start{};  // position at the start of the frame, for deltaPosition
    bool end_pending = false;
    TouchPhase pending_phase = TouchPhase::kEnded;
    Vec2 pending_position{};
  };
  // Index of the touch this pointer is still holding down, or -1.
  int FindLive(Pointer pointer) const;
  int LowestFreeFingerId() const;

  // Parallel vectors so touches() hands out the game's view without copying.
  std::vector<Touch> touches_;
  std::vector<Source> sources_;
};

}  // namespace engine
