/*
 * Stores a list of points and, when drawn, turns them into one tessellated line in the context's
 * draw list. Single-point access goes through InRange, so a bad index is logged with the object's
 * name and otherwise ignored.
 */
#include "engine/scene/line_renderer.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/render/polyline.hpp"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
  if (count < 0) {
    Log::Warn("LineRenderer::SetPositionCount: negative count ", count, " on '", gameObject().name,
              "'");
    count = 0;
  }
  // Shrinking drops points from the end; growing keeps the existing ones.
  positions_.resize(static_cast<size_t>(count));
}

bool LineRenderer::InRange(int index, const char* operation) const {
  if (index >= 0 && index < positionCount()) return true;
  Log::Warn("LineRenderer::", operation, ": index ", index, " outside 0..", positionCount() - 1,
            " on '", gameObject().name, "'");
  return false;
}

void LineRenderer::SetPosition(int index, Vec3 position) {
  if (InRange(index, "SetPosition")) positions_[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  // A bad index yields the zero vector, which a caller can't tell from a point at the origin.
  return InRange(index, "GetPosition") ? positions_[static_cast<size_t>(index)] : Vec3{};
}

void LineRenderer::Draw(RenderContext& context) {
  if (positions_.size() < 2) return;
  std::vector<Vec2> points;
  points.reserve(positions_.size());
  for (const Vec3& p : positions_) points.push_back(p.xy());
  // Local points go through the object's transform first, then the camera's.
  const Affine2 to_pixels = useWorldSpace ? context.world_to_pixels
                                          : context.world_to_pixels * transform().localToWorld();
  // The mark is taken before the line's geometry is added, and Submit gets it afterwards.
  const uint32_t mark = context.list.Mark();
  TessellateLine(points, to_pixels, {startWidth, endWidth, startColor, endColor, loop},
                 context.list.mesh());
  context.list.Submit(KeyFor(context), mark);
}

}  // namespace engine
