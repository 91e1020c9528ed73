/*
 * Replays the render system's draw list through a software raster and saves the pixels.
 */
#include "engine/scene/screenshot.hpp"

#include "engine/render/software_raster.hpp"

namespace engine {

std::string WriteScreenshot(RenderSystem& render, const std::string& path) {
  // Must come before the colour and list are read, or skipped frames would leave an older picture.
  render.EnsureDrawn();
  const Vec2 size = render.screenSize();
  SoftwareRaster raster(static_cast<int>(size.x), static_cast<int>(size.y));
  raster.Clear(render.clearColor());
  raster.Draw(render.drawList(), render.textures());
  return raster.SavePng(path) ? std::string() : "cannot write screenshot '" + path + "'";
}

}  // namespace engine
