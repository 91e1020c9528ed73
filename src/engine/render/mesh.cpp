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

}  // namespace engine
