#pragma once

namespace engine {

// Something that keeps what it made from a node's world pose (a batch of drawn triangles, a
// trail at rest) instead of looking at the pose every frame. Transform::Watch tells it once of
// the next change; it watches again when it wants to hear of the one after.
class PoseWatcher {
 public:
  virtual void PoseChanged() = 0;

 protected:
  ~PoseWatcher() = default;
};

}  // namespace engine
