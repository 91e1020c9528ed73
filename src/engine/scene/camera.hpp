#pragma once
// Orthographic camera. Screen points are window pixels with the origin at the top-left and y
// down (as touches arrive); the bottom-left corner of the screen is (0, screen height).
// A camera turned 180 degrees about the vertical axis is the `mirror` flag: the view is flipped
// in x, the world is not.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

class Camera : public Component {
 public:
  float orthographicSize = 15;  // half the visible height in world units
  bool mirror = false;
  Color backgroundColor = Color::Rgb(110, 160, 210);

  void OnEnable() override;
  void OnDisable() override;

  // The enabled camera found first; the scene's main camera.
  static Camera* Main(World& world);

  Vec2 ScreenSize() const;
  float aspect() const;
  Vec3 ScreenToWorldPoint(Vec2 screen) const;
  Vec2 WorldToScreenPoint(Vec2 world) const;
  // Maps world units to pixels (y down), including the mirror.
  Affine2 WorldToPixels() const;
};

}  // namespace engine
