/*
 * Checks the text renderer by its output: text goes into a draw list, the list is rasterised in
 * software, and the tests read pixels back, or compare the list's vertices where exact placement
 * matters. The fixture's scene holds the textures, raster and list, and its renderer keeps glyph
 * and layout caches that carry over between draws in a test. Each fixture test starts with a new
 * renderer, so its cache counts start afresh. The last test builds its own renderer on a font path
 * that does not load.
 */
#include "engine/render/text_renderer.hpp"

#include <cmath>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/render/text_effect.hpp"
#include "render_test_support.hpp"

namespace engine {
namespace {

// Ink extent of everything drawn, in pixels.
Rect InkBounds(const RasterScene& scene) {
  Rect ink = Rect::Empty();
  for (int y = 0; y < scene.raster.Height(); ++y) {
    for (int x = 0; x < scene.raster.Width(); ++x) {
      // Zero tolerance counts the faintest edge pixel as ink. The bounds hold pixel indices, so
      // max is the last inked pixel rather than one past it, and the tests hold it strictly below
      // rect.max.
      if (!NearWithin(scene.At(x, y), kBlack, 0)) ink.Include({float(x), float(y)});
    }
  }
  return ink;
}

class TextRendering : public testing::Test {
 protected:
  TextRendering() : scene(400, 200), text(scene.textures) {}

  // Clears both raster and list first, so the bounds belong to this text alone; the caches in text
  // are left as they are, which the glyph count test depends on.
  Rect DrawOnce(std::string_view utf8, const TextStyle& style, const Rect& rect) {
    scene.raster.Clear(kBlack);
    scene.list.Clear();
    text.Draw(utf8, style, rect, {}, scene.list);
    scene.Render();
    return InkBounds(scene);
  }

  // Must stay above text: members are built in declaration order, and text is constructed from
  // scene.textures.
  RasterScene scene;
  TextRenderer text;
};

TEST_F(TextRendering, InksInsideItsRectOnly) {
  ASSERT_TRUE(text.Ready());
  const Rect rect{{50, 40}, {350, 100}};
  TextStyle style;
  style.pixel_size = 28;
  const Rect ink = DrawOnce("Fletchmoor Привет", style, rect);
  ASSERT_FALSE(ink.IsEmpty());
  EXPECT_GE(ink.min.x, rect.min.x);
  EXPECT_GE(ink.min.y, rect.min.y);
  EXPECT_LT(ink.max.x, rect.max.x);
  EXPECT_LT(ink.max.y, rect.max.y);
  EXPECT_GT(ink.Width(), 150);  // both words are there, Cyrillic included
  EXPECT_EQ(scene.list.CommandCount(), 1u);
}

TEST_F(TextRendering, AlignsWithinTheRect) {
  const Rect rect{{20, 20}, {380, 180}};
  TextStyle style;
  style.pixel_size = 24;
  style.layout = {HorizontalAlign::kCenter, VerticalAlign::kMiddle, true};
  Rect ink = DrawOnce("Target", style, rect);
  EXPECT_NEAR((ink.min.x + ink.max.x) / 2, 200, 4);
  EXPECT_NEAR((ink.min.y + ink.max.y) / 2, 100, 6);

  style.layout = {HorizontalAlign::kRight, VerticalAlign::kBottom, true};
  ink = DrawOnce("Target", style, rect);
  EXPECT_NEAR(ink.max.x, rect.max.x, 4);
  EXPECT_NEAR(ink.max.y, rect.max.y, 10);  // the line's descent lies below the ink
  EXPECT_LT(ink.max.y, rect.max.y);
}

TEST_F(TextRendering, WrapsToTheRectWidthAndTakesTheColour) {
  const Rect rect{{10, 10}, {80, 190}};
  TextStyle style;
  style.pixel_size = 20;
  style.color = Color{1, 0.5f, 0, 1};
  const Rect ink = DrawOnce("one two three four", style, rect);
  EXPECT_LT(ink.max.x, rect.max.x);
  EXPECT_GT(ink.Height(), 2.5f * 20);  // at least three lines

  bool found_solid = false;
  // Edge pixels are blends of the text colour and the black ground, so a match within 2 needs a
  // fully covered pixel. Both loops end at the first match.
  for (int y = 10; y < 190 && !found_solid; ++y) {
    for (int x = 10; x < 80 && !found_solid; ++x) {
      found_solid = NearWithin(scene.At(x, y), style.color, 2);
    }
  }
  EXPECT_TRUE(found_solid) << "no fully covered pixel in the text's colour";
}

TEST_F(TextRendering, GlyphsAreRenderedOncePerSize) {
  TextStyle style;
  style.pixel_size = 18;
  DrawOnce("banana", style, {{0, 0}, {400, 200}});
  const std::size_t cached = text.CachedGlyphCount();
  EXPECT_EQ(cached, 3u);  // b, a, n
  const Rect first = DrawOnce("banana", style, {{0, 0}, {400, 200}});
  EXPECT_EQ(text.CachedGlyphCount(), cached);
  style.pixel_size = 36;
  const Rect larger = DrawOnce("banana", style, {{0, 0}, {400, 200}});
  // The second size adds its own three glyphs beside the first three, 3 + 3 = 6, so an entry
  // stands for a letter at a size.
  EXPECT_EQ(text.CachedGlyphCount(), 2 * cached);
  EXPECT_GT(larger.Width(), 1.8f * first.Width());
}

// A label is laid out once and drawn from that layout wherever it goes, exactly as a renderer
// that never saw it would draw it; a new text or size is laid out anew.
TEST_F(TextRendering, LaysOutALabelOnceAndDrawsItAsAFreshLayoutWould) {
  TextStyle style;
  style.pixel_size = 22;
  style.layout = {HorizontalAlign::kCenter, VerticalAlign::kMiddle, false};
  const Rect rect{{40.25f, 30.5f}, {300.25f, 90.5f}};
  auto quads = [&](TextRenderer& renderer, std::string_view utf8, Rect at) {
    DrawList list;
    renderer.Draw(utf8, style, at, {}, list);
    return list.mesh().vertices;
  };
  const std::vector<Vertex> first = quads(text, "Wave 12: AVAST", rect);
  const std::size_t layouts = text.CachedLayoutCount();
  // A shift of whole pixels keeps the rect's fractions (.25 and .5), so the moved vertices can be
  // compared with ==.
  const Vec2 shift{13, -7};
  const std::vector<Vertex> moved = quads(text, "Wave 12: AVAST", {rect.min + shift, rect.max + shift});
  EXPECT_EQ(text.CachedLayoutCount(), layouts) << "moving a label needs no new layout";
  ASSERT_EQ(moved.size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    ASSERT_EQ(moved[i].position, first[i].position + shift) << "vertex " << i;
  }

  TextRenderer fresh(scene.textures);
  const std::vector<Vertex> cold = quads(fresh, "Wave 12: AVAST", rect);
  const std::vector<Vertex> warm = quads(text, "Wave 12: AVAST", rect);
  ASSERT_EQ(cold.size(), warm.size());
  for (std::size_t i = 0; i < cold.size(); ++i) {
    ASSERT_EQ(cold[i].position, warm[i].position) << "vertex " << i;
  }

  const std::vector<Vertex> changed = quads(text, "Wave 13: AVAST", rect);
  EXPECT_EQ(text.CachedLayoutCount(), layouts + 1);
  EXPECT_EQ(changed.size(), first.size());
  // Four vertices a glyph and none for the space put W, a, v, e and 1 at 0 to 19, so vertex 20
  // begins the digit that changed from 2 to 3.
  EXPECT_NE(changed[20].uv, first[20].uv) << "the new digit is drawn";
  const float narrow = text.Measure("Wave 13: AVAST", style).x;
  style.pixel_size = 30;
  EXPECT_GT(text.Measure("Wave 13: AVAST", style).x, 1.3f * narrow) << "a new size is measured anew";
}

// The rim and shadow copies behind a text, drawn in one pass from one layout, make the picture
// that drawing each copy as a label of its own makes.
TEST_F(TextRendering, AnEffectsCopiesInOnePassDrawWhatCopyByCopyDraws) {
  TextStyle style;
  style.pixel_size = 26;
  style.color = Color{1, 0.85f, 0.3f, 1};
  style.layout = {HorizontalAlign::kCenter, VerticalAlign::kMiddle, false};
  const Rect rect{{20, 20}, {380, 180}};
  const TextEffect effect{{0, 0, 0, 0.8f}, 0.07f, {0.05f, 0.08f}};
  // On black the dark copies would not show. On grey, one copy at 0.8 opacity leaves 0.5 * 0.2 =
  // 0.1, well under the 0.3 that counts as dark.
  const Color grey{0.5f, 0.5f, 0.5f, 1};
  auto picture = [&](const DrawList& list) {
    SoftwareRaster raster(400, 200);
    raster.Clear(grey);
    raster.Draw(list, scene.textures);
    return raster;
  };
  DrawList together;
  DrawTextWithEffect(text, "Double headshot!", style, rect, effect, {}, together);
  DrawList apart;
  TextStyle behind = style;
  behind.color = effect.color;
  const float size = static_cast<float>(style.pixel_size);
  const Vec2 shadow = effect.shadow * size;
  // Copies 0 to 7 stand 45 degrees apart on a circle of 0.07 * 26 = 1.82 pixels around the shadow
  // offset (1.3, 2.08); copy 8 fills the middle.
  for (int i = 0; i <= 8; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / 8;
    const Vec2 offset = i < 8 ? shadow + Vec2{std::cos(angle), std::sin(angle)} * (effect.rim * size) : shadow;
    text.Draw("Double headshot!", behind, {rect.min + offset, rect.max + offset}, {}, apart);
  }
  text.Draw("Double headshot!", style, rect, {}, apart);
  EXPECT_EQ(together.CommandCount(), 2u) << "the copies, then the text";

  const SoftwareRaster a = picture(together), b = picture(apart);
  int dark = 0, differing = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 400; ++x) {
      differing += a.PixelAt(x, y) == b.PixelAt(x, y) ? 0 : 1;
      dark += a.PixelAt(x, y).r < 0.3f ? 1 : 0;
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(dark, 300) << "the rim shows";
}

TEST(TextRenderer, MissingFontDrawsNothingAndLogsOnce) {
  Log::SetQuiet(true);
  RasterScene scene(64, 64);
  TextRenderer text(scene.textures, "/nonexistent/font.ttf");
  // Read after construction and before the draws: the single warning allowed below must come from
  // the two Draw calls together.
  const int warnings = Log::WarningCount();
  text.Draw("abc", {}, {{0, 0}, {64, 64}}, {}, scene.list);
  text.Draw("abc", {}, {{0, 0}, {64, 64}}, {}, scene.list);
  scene.Render();
  EXPECT_EQ(scene.CountNot(kBlack), 0);
  EXPECT_EQ(Log::WarningCount(), warnings + 1);
  EXPECT_EQ(text.Measure("abc", {}), (Vec2{}));
  Log::SetQuiet(false);
}

}  // namespace
}  // namespace engine
