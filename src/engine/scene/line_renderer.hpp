#pragma once
// A polyline through a list of points: bowstrings, aiming guides. Points are world units, or the
// object's local units when useWorldSpace is off, so a local line follows its object's
// position, rotation, scale and mirror.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/renderer.hpp"

namespace engine {

class LineRenderer : public Renderer {
 public:
  bool useWorldSpace = true;
  float startWidth = 0.1f;  // world units (local units when not in world space)
  float endWidth = 0.1f;
  Color startColor;
  Color endColor;
  bool loop = false;  // joins the last point back to the first

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Added points start at the origin.
  void SetPositionCount(int count);
  void SetPosition(int index, Vec3 position);
  Vec3 GetPosition(int index) const;
  void SetPositions(const std::vector<Vec3>& positions) { positions_ = positions; }

  void Draw(RenderContext& context) override;

 private:
  bool InRange(int index, const char* operation) const;

  std::vector<Vec3> positions_;
};

}  // namespace engine
