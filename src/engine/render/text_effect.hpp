#pragma once
// A dark rim and a drop shadow drawn behind a text, so light letters read over a light sky or a
// white cloud as well as over a dark board. Sizes are fractions of the font's pixel size, so the
// effect keeps its weight at every size.
#include <string_view>

#include "engine/core/math.hpp"
#include "engine/render/text_renderer.hpp"

namespace engine {

struct TextEffect {
  Color color{0, 0, 0, 0};  // clear: no effect
  float rim = 0;            // radius of the outline
  Vec2 shadow;              // offset of the shadow, y down
  bool operator==(const TextEffect&) const = default;
};

// Submits the effect's copies of the text (its alpha times the text's), then the text itself.
void DrawTextWithEffect(TextRenderer& renderer, std::string_view utf8, const TextStyle& style, const Rect& rect,
                        const TextEffect& effect, const DrawKey& key, DrawList& list);

}  // namespace engine
