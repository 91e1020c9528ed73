#pragma once
// Places characters in a rectangle: explicit "\n" breaks, greedy word wrap, alignment.
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/rect.hpp"

namespace engine {

enum class HorizontalAlign { kLeft, kCenter, kRight };
enum class VerticalAlign { kTop, kMiddle, kBottom };

// What layout needs to know about a font at one size, in pixels.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  virtual float Advance(char32_t c) = 0;
  virtual float Kerning(char32_t left, char32_t right) = 0;
  virtual float LineHeight() = 0;
};

struct TextLayoutOptions {
  HorizontalAlign horizontal = HorizontalAlign::kLeft;
  VerticalAlign vertical = VerticalAlign::kTop;
  bool wrap = true;  // at spaces, inside the rect's width; a word too long is split
  bool operator==(const TextLayoutOptions&) const = default;
};

struct PlacedChar {
  char32_t c;
  Vec2 pen;  // left end of the character's baseline cell, at the top of its line
};

struct TextLayout {
  std::vector<PlacedChar> chars;  // spaces and breaks left out
  int line_count = 0;
  Vec2 size;  // widest line by the height of all lines
};

TextLayout LayoutText(std::u32string_view text, const Rect& rect, const TextLayoutOptions& options,
                      FontMetrics& metrics);

}  // namespace engine
