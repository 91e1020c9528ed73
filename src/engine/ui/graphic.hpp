#pragma once
// Base of every visible interface element (images, texts). A graphic is drawn by the canvas above
// it, in hierarchy order, and may catch presses.
#include "engine/core/component.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

struct RenderContext;

struct UiDrawContext {
  RenderContext& render;
  float scaleFactor;  // pixels per reference unit
  int layerRank;
  float alpha = 1;  // product of the canvas groups above the graphic being drawn

  // Each submission sorts after everything already in the frame's list, so canvases sharing a
  // sort order still stack in the order they are drawn.
  DrawKey NextKey() const;
};

class Graphic : public Component {
 public:
  Color color;
  bool raycastTarget = true;  // whether presses stop on it

  virtual void DrawUi(const UiFrame& frame, UiDrawContext& context) = 0;

  // Set by a button or toggle for its pressed or disabled look; multiplies `color`, so game code
  // keeps its own tint.
  void SetStateTint(Color tint) { state_tint_ = tint; }
  Color stateTint() const { return state_tint_; }

 protected:
  Color DrawColor(const UiDrawContext& context) const;

 private:
  Color state_tint_;
};

}  // namespace engine
