/*
 * Draws a text label into a software raster and measures the pixels it inks, so that layout,
 * alignment, wrapping and scaling are checked on the final picture. Each test changes the label of
 * a `TextScene`, draws, and compares the ink's bounds or centroid with numbers worked out from the
 * label's rect. The comparisons leave a few pixels of slack, because glyph shapes do not fill
 * their boxes exactly.
 */
#include "engine/ui/text.hpp"

#include "ui_test_support.hpp"

namespace engine {
namespace {

using fixtures::InkOf;
using fixtures::UiScene;

// 480 x 270 pixels: a quarter pixel per reference unit, centre (240, 135).
struct TextScene : UiScene {
  // At a scale of 480 / 1920 = 0.25 the 1600 x 800 rect becomes 400 x 200 pixels and the font size
  // 80 becomes 20 pixels. The pixel limits in the tests follow from these numbers, so changing one
  // here means changing them too.
  explicit TextScene(Vec2 screen = {480, 270}) : UiScene(screen) {
    rect = &Element("label", {0, 0}, {1600, 800});
    label = &rect->gameObject().AddComponent<Text>();
    label->color = {1, 1, 1, 1};
    label->fontSize = 80;
  }
  RectTransform* rect = nullptr;
  Text* label = nullptr;
};

TEST(TextDrawing, InksInsideItsRectAtTheCanvasScale) {
  TextScene scene;
  // Stops at once if text cannot be drawn at all; otherwise the failures below would look like
  // layout errors.
  ASSERT_TRUE(scene.world.System<RenderSystem>().text().Ready());
  scene.label->text = "Score: 42";
  const fixtures::Ink ink = InkOf(scene.Draw());
  const Rect r = scene.rect->ScreenRect();  // (40, 35)-(440, 235)
  ASSERT_GT(ink.count, 50);
  EXPECT_GE(ink.bounds.min.x, r.min.x);
  EXPECT_GE(ink.bounds.min.y, r.min.y);
  EXPECT_LE(ink.bounds.max.x, r.max.x);
  EXPECT_LE(ink.bounds.max.y, r.max.y);
  // 80 x 0.25 = 20 pixels of font, of which capitals and digits take about three quarters: 15,
  // give or take 6.
  EXPECT_NEAR(ink.bounds.Height(), 80 * 0.25f * 0.75f, 6);  // cap height of a 20-pixel font

  // Twice the screen in both directions doubles the canvas scale, so the same text must come out
  // twice as wide.
  TextScene twice({960, 540});
  twice.label->text = "Score: 42";
  EXPECT_NEAR(InkOf(twice.Draw()).bounds.Width(), ink.bounds.Width() * 2, 4);
}

// The sides are in pixel directions, so y grows downwards and -1 is the top.
struct AnchorCase {
  const char* name;
  TextAnchor anchor;
  int side_x;  // -1 left part of the rect, 0 centre, 1 right
  int side_y;  // -1 top, 0 middle, 1 bottom
};

void PrintTo(const AnchorCase& c, std::ostream* os) { *os << c.name; }

class TextAlignment : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(TextAlignment, PlacesTheBlockAtItsAnchor) {
  TextScene scene;
  scene.label->text = "Hi";
  scene.label->alignment = GetParam().anchor;
  const Vec2 c = InkOf(scene.Draw()).centroid;
  // Turns a distance from the centre into -1, 0 or 1. The limits are half of the way to the rect's
  // edge: 100 of 200 pixels across and 50 of 100 down. A centroid at x = 60 is off by -180 and
  // counts as left.
  auto side = [](float offset, float reach) {
    return offset > reach ? 1 : offset < -reach ? -1 : 0;
  };
  EXPECT_EQ(side(c.x - 240, 100), GetParam().side_x);
  EXPECT_EQ(side(c.y - 135, 50), GetParam().side_y);
}

INSTANTIATE_TEST_SUITE_P(Nine, TextAlignment,
                         ::testing::Values(AnchorCase{"UpperLeft", TextAnchor::kUpperLeft, -1, -1},
                                           AnchorCase{"UpperCenter", TextAnchor::kUpperCenter, 0, -1},
                                           AnchorCase{"UpperRight", TextAnchor::kUpperRight, 1, -1},
                                           AnchorCase{"MiddleLeft", TextAnchor::kMiddleLeft, -1, 0},
                                           AnchorCase{"MiddleCenter", TextAnchor::kMiddleCenter, 0, 0},
                                           AnchorCase{"MiddleRight", TextAnchor::kMiddleRight, 1, 0},
                                           AnchorCase{"LowerLeft", TextAnchor::kLowerLeft, -1, 1},
                                           AnchorCase{"LowerCenter", TextAnchor::kLowerCenter, 0, 1},
                                           AnchorCase{"LowerRight", TextAnchor::kLowerRight, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same sentence is drawn both ways. Wrapped, it stays left of the rect's edge at 440 and is
// taller than two 20-pixel lines; unwrapped, it crosses that edge and stays within the height of
// one line.
TEST(TextDrawing, WrapsInsideTheRectOrRunsPastIt) {
  TextScene scene;
  scene.label->text = "release the arrow before the wind turns and the crows fly home";
  const fixtures::Ink wrapped = InkOf(scene.Draw());
  EXPECT_LE(wrapped.bounds.max.x, 440);
  EXPECT_GT(wrapped.bounds.Height(), 40);  // several lines of 20 pixels

  scene.label->wrap = false;
  const fixtures::Ink long_line = InkOf(scene.Draw());
  EXPECT_GT(long_line.bounds.max.x, 440);
  EXPECT_LT(long_line.bounds.Height(), 25);
}

TEST(TextDrawing, ScaleTweensShrinkTheGlyphsWithoutNewFontSizes) {
  TextScene scene;
  scene.label->text = "+25";
  scene.label->alignment = TextAnchor::kMiddleCenter;
  const fixtures::Ink full = InkOf(scene.Draw());
  // Read after the first draw, when the glyphs of this text are in the cache. The second draw must
  // leave the count alone: new glyphs at each step of a scale tween would keep filling the cache.
  const size_t glyphs = scene.world.System<RenderSystem>().text().CachedGlyphCount();
  scene.rect->transform().SetLocalScale({0.5f, 0.5f, 1});
  const fixtures::Ink half = InkOf(scene.Draw());
  EXPECT_NEAR(half.bounds.Width(), full.bounds.Width() / 2, 2);
  EXPECT_NEAR(half.centroid.x, full.centroid.x, 2);  // shrinks about the pivot
  EXPECT_EQ(scene.world.System<RenderSystem>().text().CachedGlyphCount(), glyphs);
}

}  // namespace
}  // namespace engine
