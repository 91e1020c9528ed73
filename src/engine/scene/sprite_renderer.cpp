/*
 * Submits one tinted sprite at its object's transform, or nothing when no sprite is set.
 */
#include "engine/scene/sprite_renderer.hpp"

#include "engine/core/game_object.hpp"

namespace engine {

void SpriteRenderer::Draw(RenderContext& context) {
  if (!sprite) return;
  Affine2 m = context.world_to_pixels * transform().localToWorld();
  // Multiplied on the right, the flip mirrors the sprite about its own origin before the object's
  // transform applies.
  if (flipX || flipY) m = m * Affine2::Scale({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
  const uint32_t mark = context.list.Mark();
  sprite->Tessellate(m, color, context.list.mesh());
  context.list.Submit(KeyFor(context), mark);
}

}  // namespace engine
