#pragma once
// Triangles in pixel space with per-vertex colour and texture coordinates: what every back end
// draws.
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/rect.hpp"

namespace engine {

struct Rgba8 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(const Rgba8&) const = default;
};

// Inline: every vertex of every shape goes through it.
inline Rgba8 ToRgba8(const Color& c) {
  const auto byte = [](float v) { return static_cast<std::uint8_t>(math::Clamp01(v) * 255.0f + 0.5f); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Same field order as SDL_Vertex, so the SDL back end can hand the array over as it is.
struct Vertex {
  Vec2 position;
  Rgba8 color;
  Vec2 uv;
};

struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  std::uint32_t AddVertex(Vec2 position, Rgba8 color, Vec2 uv = {}) {
    vertices.push_back({position, color, uv});
    return static_cast<std::uint32_t>(vertices.size() - 1);
  }
  void AddTriangle(std::uint32_t i0, std::uint32_t i1, std::uint32_t i2) {
    indices.push_back(i0);
    indices.push_back(i1);
    indices.push_back(i2);
  }
  // `local` is mapped through `to_pixels`; `uv` is in normalised texture coordinates, uv.min
  // at local.min.
  void AddTexturedQuad(const Affine2& to_pixels, const Rect& local, const Rect& uv, Color tint);
  // The same for a rectangle already in pixels (the glyphs of a text).
  void AddTexturedQuad(const Rect& pixels, const Rect& uv, Rgba8 color);
};

}  // namespace engine
