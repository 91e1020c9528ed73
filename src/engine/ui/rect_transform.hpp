#pragma once
// Layout of an interface element. Values are in reference units of its canvas, y up like a
// chart: a positive anchoredPosition.y moves the element up the screen. The element's frame maps
// those units to screen pixels (origin top-left, y down), so the flip lives in one matrix.
// Position, size and anchors come from here; the Transform only lends its local rotation and
// scale (scale tweens work on UI unchanged) and its parent.
#include <array>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/rect.hpp"

namespace engine {

class GameObject;

// Where an element sits on screen: `rect` is its extent in its own units (origin at its pivot,
// y up) and `to_pixels` maps those units to screen pixels.
struct UiFrame {
  Affine2 to_pixels;
  Rect rect;

  // Scaled to nothing: it covers no pixel and cannot be inverted.
  bool Collapsed() const;
  // False for a collapsed element, which covers nothing.
  bool ContainsPixel(Vec2 pixel) const;
  // Bottom-left, top-left, top-right, bottom-right as seen on screen.
  std::array<Vec2, 4> PixelCorners() const;
  Rect PixelBounds() const;
};

// The whole screen as a canvas sees it: scaled by height so that `reference_height` units span
// the screen's height, origin at the centre.
UiFrame ScreenFrame(Vec2 screen_pixels, float reference_height);

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};  // fractions of the parent's rect, (0, 0) its bottom-left
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};    // fraction of this rect that anchoredPosition places
  Vec2 anchoredPosition;     // of the pivot from the anchors' reference point, y up
  Vec2 sizeDelta{100, 100};  // size beyond the distance between the anchors

  void SetAnchoredPosition(Vec2 position) { anchoredPosition = position; }

  // The frame of this element inside a parent frame.
  UiFrame FrameIn(const UiFrame& parent) const;
  // The frame through every parent up to the canvas.
  UiFrame Frame() const;
  Rect rect() const { return Frame().rect; }
  // Screen pixels, y down.
  Rect ScreenRect() const { return Frame().PixelBounds(); }
  std::array<Vec2, 4> ScreenCorners() const { return Frame().PixelCorners(); }
  // The pivot's place on screen; setting it moves anchoredPosition (for texts that float over a
  // point of the battlefield).
  Vec2 ScreenPosition() const;
  void SetScreenPosition(Vec2 pixels);

 private:
  UiFrame ParentFrame() const;
  Vec2 AnchorReference(const Rect& parent_rect) const;
  mutable bool reported_no_canvas_ = false;
};

// The frame of `object` given its parent's: its RectTransform's, or the parent's own when it has
// none (a plain grouping node).
UiFrame FrameOf(const GameObject& object, const UiFrame& parent);

}  // namespace engine
