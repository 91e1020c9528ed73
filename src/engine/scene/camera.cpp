/*
 * Builds one affine transform from the screen size, orthographicSize, position and mirror flag.
 * WorldToScreenPoint applies it and ScreenToWorldPoint applies its inverse, so the two conversions
 * agree.
 */
#include "engine/scene/camera.hpp"

#include "engine/core/world.hpp"
#include "engine/scene/render_system.hpp"

namespace engine {

void Camera::OnEnable() {}
void Camera::OnDisable() {}

Camera* Camera::Main(World& world) { return world.FindObjectOfType<Camera>(); }

Vec2 Camera::ScreenSize() const { return world().System<RenderSystem>().screenSize(); }

float Camera::aspect() const {
  const Vec2 s = ScreenSize();
  // A screen without height counts as square, which avoids dividing by zero.
  return s.y > 0 ? s.x / s.y : 1.0f;
}

Affine2 Camera::WorldToPixels() const {
  const Vec2 s = ScreenSize();
  // A 600-pixel-high screen with orthographicSize 15 shows 30 units, so 20 pixels per unit.
  const float scale = s.y / (2 * orthographicSize);
  const Vec3 p = transform().position();
  const float sx = mirror ? -scale : scale;
  // px = W/2 + sx (x - cx); py = H/2 - scale (y - cy)
  return {sx, 0, 0, -scale, s.x / 2 - sx * p.x, s.y / 2 + scale * p.y};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
  return {WorldToPixels().Inverse().Apply(screen), 0};
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const { return WorldToPixels().Apply(world); }

}  // namespace engine
