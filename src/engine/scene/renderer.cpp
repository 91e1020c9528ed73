/*
 * Passes enabling, sleeping and change notices on to the render system, which keeps the renderer's
 * place.
 */
#include "engine/scene/renderer.hpp"

#include "engine/core/world.hpp"
#include "engine/scene/render_system.hpp"

namespace engine {

void Renderer::OnEnable() { world().System<RenderSystem>().Add(*this); }
void Renderer::OnDisable() { world().System<RenderSystem>().Remove(*this); }

bool Renderer::Sleep() { return system_ && system_->Sleep(*this); }

void Renderer::Wake() {
  if (system_) system_->QueueWake(*this);
}

void Renderer::WatchedChanged() {
  if (place_ == Place::kResting) Wake();
}

void Renderer::PoseChanged() {
  // The watch is spent once it fires. For a walked renderer Wake does nothing, and this flag alone
  // makes NoteStill start over.
  watching_ = false;
  Wake();
}

DrawKey Renderer::KeyFor(const RenderContext& context) const {
  // A rank holds for one layer generation and one name; a change of either looks it up again.
  if (rank_seen_.generation != context.layers.Generation() || rank_seen_.name != sortingLayerName) {
    rank_seen_ = {context.layers.Generation(), sortingLayerName, context.layers.Rank(sortingLayerName.value())};
  }
  return {rank_seen_.rank, sortingOrder, transform().depth()};
}

}  // namespace engine
