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
  // Something covers the game (an advert): scaled time stands still whatever timeScale says, and
  // timeScale keeps the game's own wish for when it is uncovered.
  bool frozen = false;
  float fixedDeltaTime = kFixedDeltaTime;
  long frameCount = 0;
  bool inFixedStep = false;

  float scale() const { return frozen ? 0.0f : timeScale; }
};

}  // namespace engine
