/*
 * Appends rectangles to a mesh as four vertices and two triangles that share the diagonal from the
 * min to the max corner. Indices count from the start of the whole mesh, so quads can follow any
 * earlier geometry.
 */
#include "engine/render/mesh.hpp"

namespace engine {

// Each corner is mapped on its own, so a rotated or sheared rectangle keeps its shape.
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
  // Written in place: a label with a rim is nine quads a glyph, every frame.
  const auto i0 = static_cast<std::uint32_t>(vertices.size());
  vertices.resize(i0 + 4);
  // Taken after the resize, which may move the array.
  Vertex* v = vertices.data() + i0;
  v[0] = {pixels.min, color, uv.min};
  v[1] = {{pixels.max.x, pixels.min.y}, color, {uv.max.x, uv.min.y}};
  v[2] = {pixels.max, color, uv.max};
  v[3] = {{pixels.min.x, pixels.max.y}, color, {uv.min.x, uv.max.y}};
  const std::size_t first_index = indices.size();
  indices.resize(first_index + 6);
  std::uint32_t* index = indices.data() + first_index;
  // With 8 vertices already present, this writes 8, 9, 10, 8, 10, 11.
  for (std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) *index++ = i0 + corner;
}

}  // namespace engine
