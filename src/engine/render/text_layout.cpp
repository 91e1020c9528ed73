/*
 * Lays text out in two passes. LayoutText first cuts the text at '\n' and has LineBreaker turn
 * each paragraph into index ranges with measured widths; only then, with the line count known, can
 * it align the block vertically and place characters. Both passes add up advances and kerning in
 * the same way, so a line's measured width matches where its characters land.
 */
#include "engine/render/text_layout.hpp"

namespace engine {

namespace {

struct Line {
  std::size_t begin, end;  // trailing spaces excluded
  float width;
};

class LineBreaker {
 public:
  LineBreaker(std::u32string_view text, FontMetrics& metrics) : text_(text), metrics_(metrics) {}

  float Width(std::size_t begin, std::size_t end) {
    float width = 0;
    for (std::size_t i = begin; i < end; ++i) width += Step(begin, i);
    return width;
  }

  Line Trimmed(std::size_t begin, std::size_t end) {
    while (end > begin && text_[end - 1] == U' ') --end;
    return {begin, end, Width(begin, end)};
  }

  // Splits one paragraph (no '\n' inside) into lines no wider than max_width where it can.
  void Wrap(std::size_t begin, std::size_t end, float max_width, std::vector<Line>& lines) {
    std::size_t start = begin;
    // The body runs at least once, so an empty paragraph still yields an empty line and "a\n\nb"
    // takes three.
    do {
      float width = 0;
      std::size_t last_space = std::u32string_view::npos;
      std::size_t line_end = end, next = end;
      // Only a non-space past the line's first character can overflow. Each line thus takes at
      // least one character, and the loop advances even when max_width is narrower than a glyph.
      for (std::size_t i = start; i < end; ++i) {
        const float step = Step(start, i);
        if (text_[i] == U' ') {
          last_space = i;
        } else if (i > start && width + step > max_width) {
          // With advances of 10, no kerning and max_width 50, "ab cdef" reaches 50 after "d"; "e"
          // would make 60, so the line ends at the space (index 2) and the next starts at "c"
          // (index 3).
          if (last_space != std::u32string_view::npos) {
            line_end = last_space;
            next = last_space + 1;
          } else {
            line_end = next = i;  // a word wider than the line is split where it overflows
          }
          break;
        }
        width += step;
      }
      lines.push_back(Trimmed(start, line_end));
      while (next < end && text_[next] == U' ') ++next;
      start = next;
    } while (start < end);
  }

 private:
  float Step(std::size_t line_start, std::size_t i) {
    float step = metrics_.Advance(text_[i]);
    // The first character of a line gets no kerning, because its left neighbour stands on the line
    // above or is a break.
    if (i > line_start) step += metrics_.Kerning(text_[i - 1], text_[i]);
    return step;
  }

  std::u32string_view text_;
  FontMetrics& metrics_;
};

}  // namespace

TextLayout LayoutText(std::u32string_view text, const Rect& rect, const TextLayoutOptions& options,
                      FontMetrics& metrics) {
  LineBreaker breaker(text, metrics);
  std::vector<Line> lines;
  const bool wrap = options.wrap && rect.Width() > 0;
  std::size_t paragraph = 0;
  while (true) {
    std::size_t end = text.find(U'\n', paragraph);
    if (end == std::u32string_view::npos) end = text.size();
    if (wrap) {
      breaker.Wrap(paragraph, end, rect.Width(), lines);
    } else {
      lines.push_back(breaker.Trimmed(paragraph, end));
    }
    // When the text ends in '\n', paragraph equals text.size() on the last pass, which adds one
    // empty line; empty text gives one line too.
    if (end == text.size()) break;
    paragraph = end + 1;
  }

  TextLayout layout;
  layout.line_count = static_cast<int>(lines.size());
  const float line_height = metrics.LineHeight();
  const float total_height = line_height * static_cast<float>(lines.size());
  float y = rect.min.y;
  // Three lines of 20 in a height of 100 start 20 below the top. Text taller than the rect gets a
  // negative offset and sticks out equally at both ends.
  if (options.vertical == VerticalAlign::kMiddle) y += (rect.Height() - total_height) * 0.5f;
  if (options.vertical == VerticalAlign::kBottom) y = rect.max.y - total_height;

  for (const Line& line : lines) {
    float x = rect.min.x;
    if (options.horizontal == HorizontalAlign::kCenter) x += (rect.Width() - line.width) * 0.5f;
    if (options.horizontal == HorizontalAlign::kRight) x = rect.max.x - line.width;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      if (i > line.begin) x += metrics.Kerning(text[i - 1], text[i]);
      if (text[i] != U' ') layout.chars.push_back({text[i], {x, y}});
      x += metrics.Advance(text[i]);
    }
    layout.size.x = std::max(layout.size.x, line.width);
    y += line_height;
  }
  layout.size.y = total_height;
  return layout;
}

}  // namespace engine
