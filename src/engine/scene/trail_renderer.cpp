#include "engine/scene/trail_renderer.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/render/polyline.hpp"

namespace engine {

Vec2 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) {
    Log::Warn("TrailRenderer::GetPosition: index ", index, " outside 0..", positionCount() - 1,
              " on '", gameObject().name, "'");
    return {};
  }
  return points_[static_cast<size_t>(index)].position;
}

void TrailRenderer::OnEnable() {
  Renderer::OnEnable();
  SetTicking(Phase::kLateUpdate, true);
}

void TrailRenderer::Woken() {
  left_rest_ = true;
  SetTicking(Phase::kLateUpdate, true);
}

void TrailRenderer::LateUpdate() {
  const float now = Component::time().time;
  if (left_rest_ && !points_.empty()) points_.back().born = now;
  left_rest_ = false;
  while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
  if (!emitting) return;
  const Vec2 head = transform().position().xy();
  if (points_.empty() || Vec2::Distance(points_.back().position, head) >= minVertexDistance) {
    points_.push_back({head, now});
  }
  if (points_.size() == 1 && points_.back().position == head && Sleep()) SetTicking(Phase::kLateUpdate, false);
}

void TrailRenderer::Draw(RenderContext& context) {
  // Head first, so the start width and colour sit at the object. While emitting the ribbon
  // reaches the object itself, not only the last recorded point.
  if (points_.size() + (emitting ? 1 : 0) < 2) return;  // a spent trail
  const Vec2 head = emitting ? transform().position().xy() : points_.back().position;
  // Standing still (as on every stuck arrow) the ribbon has no length and draws nothing.
  if (std::all_of(points_.begin(), points_.end(), [&](const TrailPoint& p) { return p.position == head; })) return;
  static thread_local std::vector<Vec2> line;  // kept between calls: a trail is drawn every frame
  line.clear();
  if (emitting) line.push_back(head);
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) line.push_back(it->position);
  const uint32_t mark = context.list.Mark();
  TessellateLine(line, context.world_to_pixels, {startWidth, endWidth, startColor, endColor, false},
                 context.list.mesh());
  context.list.Submit(KeyFor(context), mark);
}

}  // namespace engine
