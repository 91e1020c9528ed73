#pragma once
// The last frame a world drew, as pixels, and the light measures tests of readability use.
#include <algorithm>
#include <cmath>

#include "engine/core/world.hpp"
#include "engine/render/software_raster.hpp"
#include "engine/scene/render_system.hpp"

namespace testsupport {

inline engine::SoftwareRaster DrawnFrame(engine::World& world) {
  auto& render = world.System<engine::RenderSystem>();
  render.EnsureDrawn();
  const engine::Vec2 size = render.screenSize();
  engine::SoftwareRaster raster(static_cast<int>(size.x), static_cast<int>(size.y));
  raster.Clear(render.clearColor());
  raster.Draw(render.drawList(), render.textures());
  return raster;
}

// Relative luminance of an sRGB colour (0 black, 1 white).
inline float Luminance(engine::Color c) {
  const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

// The contrast ratio of two colours, 1 (none) to 21 (black on white); 4.5 reads as body text.
inline float ContrastRatio(engine::Color p, engine::Color q) {
  const float a = Luminance(p), b = Luminance(q);
  return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

}  // namespace testsupport
