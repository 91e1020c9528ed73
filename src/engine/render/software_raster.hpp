#pragma once
// Headless back end: rasterises a draw list into an RGBA8 image, for screenshots and tests.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/texture_store.hpp"

namespace engine {

class SoftwareRaster {
 public:
  SoftwareRaster(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  void Clear(Color color);
  // Draws every command in draw order, alpha-blended over what is there.
  void Draw(const DrawList& list, const TextureStore& textures);

  // Straight (not premultiplied) colour; outside the image it is logged and transparent.
  Color PixelAt(int x, int y) const;
  // RGBA bytes, rows top to bottom.
  const std::uint8_t* Pixels() const {
    return reinterpret_cast<const std::uint8_t*>(pixels_.data());
  }
  bool SavePng(const std::string& path) const;
  // The image `factor` times smaller, each pixel the coverage-weighted mean of its block: drawn
  // large and shrunk, small pictures get smooth edges the rasteriser alone does not give.
  SoftwareRaster Downsampled(int factor) const;

 private:
  // Pixel centres sit at (x + 0.5, y + 0.5); shared edges are filled once (top-left rule).
  void DrawTriangle(const Vertex& v0, const Vertex& v1, const Vertex& v2, const Texture* texture);

  int width_, height_;
  std::vector<std::uint32_t> pixels_;  // R G B A bytes in memory order
};

}  // namespace engine
