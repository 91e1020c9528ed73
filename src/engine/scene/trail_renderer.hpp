#pragma once
// A fading ribbon behind a moving object (arrow trails). While emitting it records the object's
// world position each LateUpdate, at most one point per minVertexDistance; points older than
// `time` game seconds drop off. Width and colour run from the head (start) to the tail (end).
// Standing on its only point (an arrow in the ground) it draws and records nothing, so it
// sleeps until it moves; the point it stood on then ages from the moment it left.
#include <deque>

#include "engine/core/math.hpp"
#include "engine/scene/renderer.hpp"

namespace engine {

class TrailRenderer : public Renderer {
 public:
  float time = 0.5f;               // seconds a point lives
  float minVertexDistance = 0.1f;  // world units between recorded points
  float startWidth = 0.1f;
  float endWidth = 0.0f;
  Color startColor;
  Color endColor{1, 1, 1, 0};
  bool emitting = true;

  // Forgets every recorded point.
  void Clear() {
    points_.clear();
    Wake();
  }
  int positionCount() const { return static_cast<int>(points_.size()); }
  // Oldest point first.
  Vec2 GetPosition(int index) const;

  void OnEnable() override;
  void LateUpdate() override;
  void Draw(RenderContext& context) override;

 protected:
  void Woken() override;

 private:
  struct TrailPoint {
    Vec2 position;
    float born;
  };
  std::deque<TrailPoint> points_;
  // Slept standing on its only point and moved since: that point ages from the next frame on.
  bool left_rest_ = false;
};

}  // namespace engine
