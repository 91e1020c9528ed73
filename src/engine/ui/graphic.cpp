/*
 * Derives each submission's sort key from the list's command count, and its colour from tints and
 * alpha.
 */
#include "engine/ui/graphic.hpp"

#include "engine/scene/renderer.hpp"

namespace engine {

DrawKey UiDrawContext::NextKey() const {
  return {layerRank, static_cast<int>(render.list.CommandCount()), 0};
}

Color Graphic::DrawColor(const UiDrawContext& context) const {
  Color c = color * state_tint_;
  c.a *= context.alpha;
  return c;
}

}  // namespace engine
