/*
 * Computes where interface elements sit by composing one matrix per level, from reference units to
 * screen pixels. Frame and ParentFrame climb the parents through ResolveFrame until a canvas
 * supplies its root frame, and FrameOf then applies each level on the way back down. Frames are
 * not cached, so every query walks the chain again and sees the current layout. SetScreenPosition
 * runs the same mapping backwards.
 */
#include "engine/ui/rect_transform.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/render_system.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {

namespace {

// Compared with the size of a determinant, the factor by which the matrix scales areas; below this
// a frame is not inverted.
constexpr float kCollapsed = 1e-12f;

Vec2 Mul(Vec2 a, Vec2 b) {
  return {a.x * b.x, a.y * b.y};
}

// Walks up to the canvas; false (with the whole screen standing in) when there is none.
bool ResolveFrame(const GameObject& object, UiFrame& out) {
  // A canvas ends the climb, so whatever lies above it has no effect on the frame.
  if (const Canvas* canvas = object.GetComponent<Canvas>()) {
    out = canvas->RootFrame();
    return true;
  }
  UiFrame parent;
  bool found = false;
  if (const Transform* p = object.transform().parent()) {
    found = ResolveFrame(p->gameObject(), parent);
  } else {
    parent =
        ScreenFrame(object.world().System<RenderSystem>().screenSize(), kReferenceResolution.y);
  }
  out = FrameOf(object, parent);
  return found;
}

}  // namespace

bool UiFrame::Collapsed() const {
  return std::fabs(to_pixels.Determinant()) < kCollapsed;
}

bool UiFrame::ContainsPixel(Vec2 pixel) const {
  if (Collapsed()) return false;
  // Testing in the element's own units hits a rotated element by its true outline, not by its
  // larger pixel bounds.
  return rect.Contains(to_pixels.Inverse().Apply(pixel));
}

std::array<Vec2, 4> UiFrame::PixelCorners() const {
  return {to_pixels.Apply(rect.min), to_pixels.Apply({rect.min.x, rect.max.y}),
          to_pixels.Apply(rect.max), to_pixels.Apply({rect.max.x, rect.min.y})};
}

Rect UiFrame::PixelBounds() const {
  Rect bounds = Rect::Empty();
  for (Vec2 corner : PixelCorners()) bounds.Include(corner);
  return bounds;
}

UiFrame ScreenFrame(Vec2 screen_pixels, float reference_height) {
  // A 1920 by 1080 screen with a reference height of 540 gets scale 2 and a rect from (-480, -270)
  // to (480, 270). A screen of zero height gets scale 0 and an empty rect instead of a division by
  // zero.
  const float scale = reference_height > 0 ? screen_pixels.y / reference_height : 1.0f;
  const Vec2 half = scale > 0 ? screen_pixels / (2 * scale) : Vec2{};
  // x' = scale x + W/2; y' = H/2 - scale y
  return {{scale, 0, 0, -scale, screen_pixels.x / 2, screen_pixels.y / 2}, {-half, half}};
}

// The pivot picks a point between the anchors: anchors at x 0 and 1 with pivot 0.25 in a parent
// 200 wide give a point 50 from its left edge.
Vec2 RectTransform::AnchorReference(const Rect& parent_rect) const {
  const Vec2 size{parent_rect.Width(), parent_rect.Height()};
  const Vec2 low = parent_rect.min + Mul(anchorMin, size);
  const Vec2 high = parent_rect.min + Mul(anchorMax, size);
  return low + Mul(high - low, pivot);
}

UiFrame RectTransform::FrameIn(const UiFrame& parent) const {
  const Vec2 parent_size{parent.rect.Width(), parent.rect.Height()};
  // Equal anchors leave sizeDelta alone as the size; anchors 0 and 1 with a sizeDelta of -20 in a
  // parent 200 wide give 180.
  const Vec2 size = Mul(anchorMax - anchorMin, parent_size) + sizeDelta;
  const Vec2 pivot_position = AnchorReference(parent.rect) + anchoredPosition;
  const Transform& t = transform();
  const Vec3 scale = t.localScale();
  // The rect is laid around the pivot at the origin, so local rotation and scale act about the
  // pivot.
  return {parent.to_pixels * Affine2::Trs(pivot_position, t.localRotation(), {scale.x, scale.y}),
          {-Mul(pivot, size), Mul(Vec2{1, 1} - pivot, size)}};
}

UiFrame RectTransform::Frame() const {
  if (const Canvas* canvas = gameObject().GetComponent<Canvas>()) return canvas->RootFrame();
  return FrameIn(ParentFrame());
}

UiFrame RectTransform::ParentFrame() const {
  UiFrame parent;
  bool found = false;
  if (const Transform* p = transform().parent()) {
    found = ResolveFrame(p->gameObject(), parent);
  } else {
    parent = ScreenFrame(world().System<RenderSystem>().screenSize(), kReferenceResolution.y);
  }
  // The mutable flag lets this const query warn once per element instead of on every call.
  if (!found && !reported_no_canvas_) {
    Log::Warn("RectTransform on '", gameObject().name,
              "' is not under a canvas; laid out on the whole screen");
    reported_no_canvas_ = true;
  }
  return parent;
}

Vec2 RectTransform::ScreenPosition() const {
  return Frame().to_pixels.Apply({0, 0});
}

void RectTransform::SetScreenPosition(Vec2 pixels) {
  const UiFrame parent = ParentFrame();
  if (std::fabs(parent.to_pixels.Determinant()) < kCollapsed) {
    Log::Warn("RectTransform on '", gameObject().name, "': parent is collapsed, cannot place it");
    return;
  }
  // FrameIn places the pivot at the reference point plus anchoredPosition, so subtracting the
  // reference leaves the offset to store.
  anchoredPosition = parent.to_pixels.Inverse().Apply(pixels) - AnchorReference(parent.rect);
}

UiFrame FrameOf(const GameObject& object, const UiFrame& parent) {
  if (const Canvas* canvas = object.GetComponent<Canvas>()) return canvas->RootFrame();
  if (const RectTransform* rt = object.GetComponent<RectTransform>()) return rt->FrameIn(parent);
  return parent;
}

}  // namespace engine
