#pragma once
// An engine service that lives beside the objects of a world (physics, input, rendering, audio)
// and takes part in the frame at fixed points.

namespace engine {

class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  // Before anything else in a frame (input snapshot).
  virtual void BeginFrame() {}
  // After the components' FixedUpdate of each fixed step (physics step and contacts).
  virtual void FixedStep(float /*dt*/) {}
  // The render phase, after LateUpdate.
  virtual void Render() {}
  // After the old scene's objects are gone and before the new scene is built.
  virtual void OnSceneLoading() {}
};

}  // namespace engine
