#pragma once
// A screen-space interface layer: lays out and draws the UI elements below it over the world.
// Layout is in reference units of a 1920 x 1080 screen scaled by height, so the interface keeps
// its proportions vertically on any screen and widens or narrows with the aspect ratio.
#include <functional>

#include "engine/core/component.hpp"
#include "engine/scene/renderer.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

class Graphic;

inline constexpr Vec2 kReferenceResolution{1920, 1080};

class Canvas : public Component, public ScreenPass {
 public:
  int sortingOrder = 0;  // higher draws on top and is hit first
  Vec2 referenceResolution = kReferenceResolution;
  // The narrowest the layout may be, in reference units: on a screen narrower than that the
  // canvas scales by width instead, so a layout made for 16:9 still fits at 4:3. 0: by height.
  float minReferenceWidth = 0;
  // Lies over the whole screen and takes every press (an advert): no control of a canvas drawn
  // under it can be tapped while it is enabled.
  bool covers = false;

  void OnEnable() override;
  void OnDisable() override;

  int ScreenOrder() const override { return sortingOrder; }
  void DrawScreen(RenderContext& context) override;

  Vec2 screenSize() const;
  // Screen pixels per reference unit.
  float scaleFactor() const;
  // The screen's height in reference units.
  float referenceHeight() const;
  UiFrame RootFrame() const;

  // The top-most graphic that catches presses at a screen point, or null.
  Graphic* Raycast(Vec2 pixel) const;

  struct ObjectNode {
    const GameObject& object;
    const UiFrame& frame;
    float alpha;  // product of the enabled canvas groups on the way down, its own included
    bool blocksRaycasts;
  };
  // Every active object of the subtree, back to front: parents before children, earlier
  // siblings before later ones. Subtrees with a canvas of their own are left to it.
  void VisitObjects(const std::function<void(const ObjectNode&)>& visit) const;

  struct Node {
    Graphic& graphic;
    const UiFrame& frame;
    float alpha;
    bool blocksRaycasts;
  };
  // Every enabled graphic of those objects, in the same order.
  void Visit(const std::function<void(const Node&)>& visit) const;
};

}  // namespace engine
