/*
 * Checks where text layout puts characters, using made-up font metrics so that positions can be
 * worked out by hand and no font is needed. Each case lays out a string in a rectangle 100 high
 * and compares the pens of the visible characters with the expected list. Spaces and line breaks
 * yield no entry but still move what follows them. A last test covers the reported size and line
 * count.
 */
#include "engine/render/text_layout.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace engine {
namespace {

// Every character 10 pixels wide, lines 20 high, and "AV" kerned 2 pixels closer.
class FixedMetrics : public FontMetrics {
 public:
  float Advance(char32_t) override { return 10; }
  // Only the ordered pair counts: "AV" moves closer, while "VA" keeps the full advance.
  float Kerning(char32_t left, char32_t right) override {
    return left == U'A' && right == U'V' ? -2.0f : 0.0f;
  }
  float LineHeight() override { return 20; }
};

struct LayoutCase {
  const char* name;
  std::u32string text;
  float width;  // of the rect at (0, 0), 100 high
  TextLayoutOptions options;
  std::vector<Vec2> pens;  // of the visible characters, in order
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class Layout : public testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, PlacesCharacters) {
  const LayoutCase& c = GetParam();
  FixedMetrics metrics;
  TextLayout layout = LayoutText(c.text, {{0, 0}, {c.width, 100}}, c.options, metrics);
  std::vector<Vec2> pens;
  for (const PlacedChar& placed : layout.chars) pens.push_back(placed.pen);
  // The counts must match before the loop below indexes the expected pens.
  ASSERT_EQ(pens.size(), c.pens.size());
  for (std::size_t i = 0; i < pens.size(); ++i) {
    EXPECT_EQ(pens[i], c.pens[i]) << "character " << i << " is at (" << pens[i].x << ", "
                                  << pens[i].y << ")";
  }
}

using H = HorizontalAlign;
using V = VerticalAlign;

// Pens mark the top left of a character's cell. Centring "abc" leaves (100 - 30) / 2 = 35 on the
// left and (100 - 20) / 2 = 40 above. Kerning puts V at 10 - 2 = 8 and the next A at 18. In a
// width of 55, "aa bb" takes 50 and fits, so "cc" wraps; in 45, four letters of the long word fit
// and the fifth starts a new line. The centred lines are 40 and 20 wide in 60, so they start at 10
// and 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, Layout,
    testing::Values(
        LayoutCase{"LeftTop", U"abc", 100, {}, {{0, 0}, {10, 0}, {20, 0}}},
        LayoutCase{"CentreMiddle",
                   U"abc",
                   100,
                   {H::kCenter, V::kMiddle, true},
                   {{35, 40}, {45, 40}, {55, 40}}},
        LayoutCase{"RightBottom", U"ab", 100, {H::kRight, V::kBottom, true}, {{80, 80}, {90, 80}}},
        LayoutCase{"TrailingSpacesDoNotShiftRightAlignment",
                   U"ab  ",
                   100,
                   {H::kRight, V::kTop, true},
                   {{80, 0}, {90, 0}}},
        LayoutCase{"Kerning", U"AVA", 100, {}, {{0, 0}, {8, 0}, {18, 0}}},
        LayoutCase{"WrapsAtSpaces",
                   U"aa bb cc",
                   55,
                   {},
                   {{0, 0}, {10, 0}, {30, 0}, {40, 0}, {0, 20}, {10, 20}}},
        LayoutCase{"SplitsAWordTooLong",
                   U"abcdef",
                   45,
                   {},
                   {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {0, 20}, {10, 20}}},
        LayoutCase{"ExplicitBreaksAndEmptyLines", U"a\n\nb", 100, {}, {{0, 0}, {0, 40}}},
        LayoutCase{"BreaksAlsoWithoutWrap",
                   U"ab\nc",
                   15,
                   {H::kLeft, V::kTop, false},
                   {{0, 0}, {10, 0}, {0, 20}}},
        LayoutCase{"CentredWrappedLinesEachCentred",
                   U"aaaa bb",
                   60,
                   {H::kCenter, V::kTop, true},
                   {{10, 0}, {20, 0}, {30, 0}, {40, 0}, {20, 20}, {30, 20}}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

TEST(Layout, ReportsSizeAndLineCount) {
  FixedMetrics metrics;
  // The default options wrap, as the WrapsAtSpaces case shows, but a rectangle of zero width does
  // not force breaks: the explicit one alone gives two lines. The longest has six characters
  // including the space, so the size is 6 * 10 by 2 * 20.
  TextLayout layout = LayoutText(U"abc de\nf", {{0, 0}, {0, 0}}, {}, metrics);
  EXPECT_EQ(layout.line_count, 2);
  EXPECT_EQ(layout.size, (Vec2{60, 40}));
}

}  // namespace
}  // namespace engine
