#include "engine/render/mesh.hpp"

namespace engine {

void Mesh::AddTexturedQuad(const Affine2& to_pixels, const Rect& local, const Rect& uv,
                           Color tint) {
  Rgba8 color = ToRgba8(tint);
  std::uint32_t i0 = AddVertex(to_pixels.Apply(local.min), color, uv.min);
  std::uint32_t i1 =
      AddVertex(to_pixels.Apply({local.max.x, local.min.y}), color, {uv.max.x, uv.min.y});
  std::uint32_t i2 = AddVertex(to_pixels.Apply(local.max), color, uv.max);
  std::uint32_t i3 =
      AddVertex(to_pixels.Apply({local.min.x, local.max.y}), color, {uv.min.x, uv.max.y});
  AddTriangle(i0, i1, i2);
  AddTriangle(i0, i2, i3);
}

void Mesh::AddTexturedQuad(const Rect& pixels, const Rect& uv, Rgba8 color) {
  const auto i0 = static_cast<std::uint32_t>(vertices.size());
  vertices.push_back({pixels.min, color, uv.min});
  vertices.push_back({{pixels.max.x, pixels.min.y}, color, {uv.max.x, uv.min.y}});
  vertices.push_back({pixels.max, color, uv.max});
  vertices.push_back({{pixels.min.x, pixels.max.y}, color, {uv.min.x, uv.max.y}});
  AddTriangle(i0, i0 + 1, i0 + 2);
  AddTriangle(i0, i0 + 2, i0 + 3);
}

}  // namespace engine
