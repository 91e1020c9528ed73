/*
 * Gives drawing tests a small in-memory scene and colour comparisons that work in 8-bit steps.
 * Shapes are tessellated into the mesh of a DrawList and submitted with a key, Render paints the
 * list into the raster, and tests read pixels back. Nothing reaches the raster before Render is
 * called.
 */
#pragma once
// Small helpers shared by the drawing tests.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/core/math.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/software_raster.hpp"
#include "engine/render/texture_store.hpp"
#include "engine/render/vector_sprite.hpp"

namespace engine {

inline void PrintTo(const Color& c, std::ostream* os) {
  *os << "rgba(" << std::lround(c.r * 255) << ", " << std::lround(c.g * 255) << ", "
      << std::lround(c.b * 255) << ", " << std::lround(c.a * 255) << ")";
}

// Equal within `tolerance` steps of 255 on every channel.
inline bool NearWithin(const Color& a, const Color& b, int tolerance) {
  // Rounding to whole steps first makes the tolerance an integer: 0.5 becomes 128 and 0.498
  // becomes 127, one step apart.
  auto step = [](float v) { return std::lround(v * 255); };
  return std::abs(step(a.r) - step(b.r)) <= tolerance &&
         std::abs(step(a.g) - step(b.g)) <= tolerance &&
         std::abs(step(a.b) - step(b.b)) <= tolerance &&
         std::abs(step(a.a) - step(b.a)) <= tolerance;
}

// One step of slack absorbs rounding when a blended value such as 0.5 is stored in 8 bits.
inline bool Near(const Color& a, const Color& b) {
  return NearWithin(a, b, 1);
}

inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};
inline constexpr Color kWhite{1, 1, 1, 1};

// Starts out opaque black, so a pixel that differs from kBlack has been drawn on.
struct RasterScene {
  explicit RasterScene(int width = 200, int height = 200) : raster(width, height) {
    raster.Clear(kBlack);
  }
  void Add(const VectorSprite& sprite, const Affine2& to_pixels, DrawKey key = {},
           Color tint = kWhite) {
    // Mark must come before Tessellate: Submit takes the indices from the mark to the end of the
    // mesh.
    const std::uint32_t mark = list.Mark();
    sprite.Tessellate(to_pixels, tint, list.mesh());
    list.Submit(key, mark);
  }
  // An axis-aligned rectangle in pixels.
  void AddRect(Rect r, Color color, DrawKey key = {}) {
    VectorSprite sprite;
    sprite.AddPolygon({r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}}, color);
    Add(sprite, {}, key);
  }
  // The list is not emptied and the raster is not cleared, so a second call paints the earlier
  // commands again over the existing pixels.
  void Render() { raster.Draw(list, textures); }
  Color At(int x, int y) const { return raster.PixelAt(x, y); }
  int CountNot(Color background) const {
    int count = 0;
    for (int y = 0; y < raster.Height(); ++y) {
      for (int x = 0; x < raster.Width(); ++x) count += !NearWithin(At(x, y), background, 0);
    }
    return count;
  }

  TextureStore textures;
  SoftwareRaster raster;
  DrawList list;
};

}  // namespace engine
