#pragma once
// Game clock. Scaled time drives gameplay; unscaled time keeps going while paused.

namespace engine {

struct Time {
  static constexpr float kFixedDeltaTime = 0.02f;
  // A long stall runs at most this many fixed steps in one frame; the rest is dropped so the
  // simulation never spirals behind.
  static constexpr int kMaxFixedStepsPerFrame = 8;

  float time = 0;               // scaled seconds since start
  float deltaTime = 0;          // scaled seconds of this frame (fixedDeltaTime inside FixedUpdate)
  float unscaledDeltaTime = 0;  // real seconds of this frame
  float realtime = 0;           // real seconds since start
  float timeScale = 1;
  float fixedDeltaTime = kFixedDeltaTime;
  long frameCount = 0;
  bool inFixedStep = false;
};

}  // namespace engine
