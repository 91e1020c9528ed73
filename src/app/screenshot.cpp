/*
 * Draws the current draw list in software at the screen's size and saves it as a PNG, so it needs
 * no window; an empty string means success.
 */
#include "app/screenshot.hpp"

#include "engine/render/software_raster.hpp"

namespace app {

std::string WriteScreenshot(engine::RenderSystem& render, const std::string& path) {
  const engine::Vec2 size = render.screenSize();
  engine::SoftwareRaster raster(static_cast<int>(size.x), static_cast<int>(size.y));
  raster.Clear(render.clearColor());
  raster.Draw(render.drawList(), render.textures());
  return raster.SavePng(path) ? std::string() : "cannot write screenshot '" + path + "'";
}

}  // namespace app
