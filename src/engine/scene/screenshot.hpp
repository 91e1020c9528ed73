#pragma once
#include <string>

#include "engine/scene/render_system.hpp"

namespace engine {

// Rasterises the render system's last draw list at its screen size and writes a PNG.
// Returns an error text, empty on success.
std::string WriteScreenshot(RenderSystem& render, const std::string& path);

}  // namespace engine
