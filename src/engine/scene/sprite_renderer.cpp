#include "engine/scene/sprite_renderer.hpp"

#include <cmath>
#include <optional>

#include "engine/core/game_object.hpp"

namespace engine {

namespace {

// How far from a pure turn the move from one pixel matrix to another may be: a vertex 1 000
// pixels from the sprite's origin lands within a tenth of a pixel of where tessellating would
// put it.
constexpr float kRigidTolerance = 1e-4f;

// The move that carries what was drawn at `from` to `to`, when it only turns and shifts (no
// change of size, shear or mirroring): then tessellating at `to` gives the same triangles.
std::optional<Affine2> RigidMove(const Affine2& from, const Affine2& to) {
  const Affine2 move = to * from.Inverse();
  const bool turn = std::fabs(move.a - move.d) <= kRigidTolerance && std::fabs(move.b + move.c) <= kRigidTolerance &&
                    std::fabs(move.a * move.a + move.b * move.b - 1) <= kRigidTolerance;
  if (!turn || from.Determinant() == 0) return std::nullopt;
  return move;
}

}  // namespace

void SpriteRenderer::Keep(const Mesh& mesh, std::uint32_t first_vertex, std::uint32_t first_index) {
  kept_vertices_.assign(mesh.vertices.begin() + first_vertex, mesh.vertices.end());
  kept_indices_.assign(mesh.indices.begin() + first_index, mesh.indices.end());
  for (std::uint32_t& i : kept_indices_) i -= first_vertex;
}

void SpriteRenderer::Draw(RenderContext& context) {
  if (!sprite) return;
  Affine2 m = context.world_to_pixels * transform().localToWorld();
  if (flipX || flipY) m = m * Affine2::Scale({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
  const uint32_t mark = context.list.Mark();
  Mesh& mesh = context.list.mesh();
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  const Drawn now{sprite.value().get(), sprite->Revision(), m, color};
  const bool kept = drew_ && SameArt(now, kept_);
  // Come to rest, a sprite is tessellated once more where it stands, so it is drawn exactly.
  const bool resting = drew_ && now == last_;
  std::optional<Affine2> move;
  const bool reuse = kept && (m == kept_.to_pixels || (!resting && (move = RigidMove(kept_.to_pixels, m))));
  if (reuse) {
    mesh.vertices.insert(mesh.vertices.end(), kept_vertices_.begin(), kept_vertices_.end());
    if (move) {
      for (auto v = mesh.vertices.begin() + first; v != mesh.vertices.end(); ++v) v->position = move->Apply(v->position);
    }
    mesh.indices.resize(mark + kept_indices_.size());
    std::uint32_t* index = mesh.indices.data() + mark;
    for (std::uint32_t i : kept_indices_) *index++ = first + i;
  } else {
    sprite->Tessellate(m, color, mesh);
    Keep(mesh, first, mark);
    kept_ = now;
  }
  drew_ = true;
  last_ = now;
  context.list.Submit(KeyFor(context), mark);
}

}  // namespace engine
