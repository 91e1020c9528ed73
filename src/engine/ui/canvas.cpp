/*
 * Walks the interface objects below a canvas and uses that one walk both for drawing and for
 * finding what a press hits, so the two agree on order and layout. VisitObject computes frames and
 * group settings from the parent down, Visit narrows the walk to enabled graphics, and DrawScreen
 * and Raycast consume it. A canvas takes part only while enabled, when it is registered with the
 * render and event systems.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/render_system.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

namespace {

void VisitObject(const GameObject& object, const UiFrame& parent_frame, float alpha,
                 bool blocks_raycasts, const std::function<void(const Canvas::ObjectNode&)>& visit) {
  const UiFrame frame = FrameOf(object, parent_frame);
  if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
    // Both settings are by-value parameters, so they reach this subtree but not the siblings.
    // Nested alphas of 0.5 and 0.5 give 0.25, and an inner group cannot block presses again once
    // an outer one lets them through.
    alpha *= group->alpha;
    blocks_raycasts = blocks_raycasts && group->blocksRaycasts;
  }
  visit({object, frame, alpha, blocks_raycasts});
  for (const Transform* child : object.transform().children()) {
    const GameObject& next = child->gameObject();
    // Tested on children only, because the walk starts at an object that has a canvas itself.
    if (!next.activeSelf() || next.GetComponent<Canvas>() != nullptr) continue;
    VisitObject(next, frame, alpha, blocks_raycasts, visit);
  }
}

}  // namespace

void Canvas::OnEnable() {
  world().System<RenderSystem>().AddScreenPass(*this);
  world().System<EventSystem>().AddCanvas(*this);
}

void Canvas::OnDisable() {
  world().System<RenderSystem>().RemoveScreenPass(*this);
  world().System<EventSystem>().RemoveCanvas(*this);
}

Vec2 Canvas::screenSize() const {
  return world().System<RenderSystem>().screenSize();
}

float Canvas::scaleFactor() const {
  const float height = referenceHeight();
  return height > 0 ? screenSize().y / height : 1.0f;
}

float Canvas::referenceHeight() const {
  const Vec2 screen = screenSize();
  if (minReferenceWidth <= 0 || screen.x <= 0) return referenceResolution.y;
  // With a minimum width of 1920 on a 1024 x 768 screen this gives 1920 * 768 / 1024 = 1440 units
  // of height; the scale is then 768 / 1440, and 1024 pixels hold exactly 1920 units.
  return std::max(referenceResolution.y, minReferenceWidth * screen.y / screen.x);
}

UiFrame Canvas::RootFrame() const {
  return ScreenFrame(screenSize(), referenceHeight());
}

void Canvas::VisitObjects(const std::function<void(const ObjectNode&)>& visit) const {
  VisitObject(gameObject(), RootFrame(), 1.0f, true, visit);
}

void Canvas::Visit(const std::function<void(const Node&)>& visit) const {
  VisitObjects([&](const ObjectNode& node) {
    for (Graphic* graphic : node.object.GetComponents<Graphic>()) {
      if (graphic->enabled()) visit({*graphic, node.frame, node.alpha, node.blocksRaycasts});
    }
  });
}

void Canvas::DrawScreen(RenderContext& context) {
  UiDrawContext ui{context, scaleFactor(), kScreenLayerRank + sortingOrder};
  Visit([&](const Node& node) {
    // Skips drawing only; Raycast does not look at alpha.
    if (node.alpha <= 0) return;
    ui.alpha = node.alpha;
    node.graphic.DrawUi(node.frame, ui);
  });
}

Graphic* Canvas::Raycast(Vec2 pixel) const {
  Graphic* top = nullptr;
  Visit([&](const Node& node) {
    if (node.graphic.raycastTarget && node.blocksRaycasts && node.frame.ContainsPixel(pixel)) {
      // Later graphics are drawn over earlier ones, so the last match wins and the walk must run
      // to its end.
      top = &node.graphic;
    }
  });
  return top;
}

}  // namespace engine
