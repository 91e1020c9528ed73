#include "engine/scene/sprite_renderer.hpp"

#include "engine/core/game_object.hpp"

namespace engine {

void SpriteRenderer::Draw(RenderContext& context) {
  if (!sprite) return;
  Affine2 m = context.world_to_pixels * transform().localToWorld();
  if (flipX || flipY) m = m * Affine2::Scale({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
  const uint32_t mark = context.list.Mark();
  Mesh& mesh = context.list.mesh();
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  const Drawn now{sprite.get(), sprite->Revision(), m, color};
  const bool same = SameAsLastFrame(now);
  if (same && still_) {
    mesh.vertices.insert(mesh.vertices.end(), still_vertices_.begin(), still_vertices_.end());
    for (std::uint32_t i : still_indices_) mesh.indices.push_back(first + i);
  } else {
    sprite->Tessellate(m, color, mesh);
    still_ = same;
    if (still_) {
      still_vertices_.assign(mesh.vertices.begin() + first, mesh.vertices.end());
      still_indices_.assign(mesh.indices.begin() + mark, mesh.indices.end());
      for (std::uint32_t& i : still_indices_) i -= first;
    }
  }
  drew_ = true;
  last_ = now;
  context.list.Submit(KeyFor(context), mark);
}

}  // namespace engine
