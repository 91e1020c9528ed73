#pragma once
// The triangles of one label with its effect, kept while nothing they depend on changes: a
// canvas redraws the same texts every frame, and laying out their glyphs (nine times over with
// a rim) was most of what drawing them cost.
#include <string>
#include <string_view>

#include "engine/render/draw_list.hpp"
#include "engine/render/text_effect.hpp"

namespace engine {

class TextMeshCache {
 public:
  // As DrawTextWithEffect, with the same triangles and commands.
  void Draw(TextRenderer& renderer, std::string_view utf8, const TextStyle& style, const Rect& rect,
            const TextEffect& effect, const DrawKey& key, DrawList& list);

 private:
  bool Holds(const TextRenderer& renderer, std::string_view utf8, const TextStyle& style, const Rect& rect,
             const TextEffect& effect) const;

  DrawList kept_;  // drawn once, then copied into each frame's list
  const TextRenderer* renderer_ = nullptr;
  // Glyphs only ever join an atlas, moving the texture coordinates when it grows: an unchanged
  // count means every atlas is as it was.
  std::size_t glyphs_ = 0;
  std::string text_;
  TextStyle style_;
  Rect rect_;
  TextEffect effect_;
};

}  // namespace engine
