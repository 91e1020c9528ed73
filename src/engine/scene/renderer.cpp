/*
 * Registers a renderer with its world's RenderSystem while it is enabled, and builds the key that
 * places it in the draw order.
 */
#include "engine/scene/renderer.hpp"

#include "engine/core/world.hpp"
#include "engine/scene/render_system.hpp"

namespace engine {

void Renderer::OnEnable() { world().System<RenderSystem>().Add(*this); }
void Renderer::OnDisable() { world().System<RenderSystem>().Remove(*this); }

DrawKey Renderer::KeyFor(const RenderContext& context) const {
  return {context.layers.Rank(sortingLayerName), sortingOrder, transform().position().z};
}

}  // namespace engine
