/*
 * Checks stroked lines by counting the pixels they leave on a black image. Strokes are tessellated
 * into the scene's mesh, submitted as one command and rendered, then measured by column, by extent
 * or in total. Most expectations allow a small margin because coverage is decided per pixel.
 */
#include "engine/render/polyline.hpp"

#include <vector>

#include "render_test_support.hpp"

namespace engine {
namespace {

// For a roughly horizontal line this is its thickness at x. Zero tolerance means that even a faint
// pixel counts.
int CoveredInColumn(const RasterScene& scene, int x) {
  int count = 0;
  for (int y = 0; y < scene.raster.Height(); ++y) count += !NearWithin(scene.At(x, y), kBlack, 0);
  return count;
}

// The mark is taken before tessellating, so the command covers just the indices this stroke adds.
void DrawStroke(RasterScene& scene, const std::vector<StrokePoint>& points, bool closed = false) {
  const std::uint32_t mark = scene.list.Mark();
  StrokePolyline(points, closed, scene.list.mesh());
  scene.list.Submit({}, mark);
  scene.Render();
}

// Width and colour run along the line; widths are world units, scaled by the camera.
TEST(TessellateLine, WidthAndColourFollowTheLength) {
  RasterScene scene;
  const std::vector<Vec2> points{{0, 0}, {5, 0}, {10, 0}};
  LineStyle style{0.2f, 2.0f, kRed, kBlue, false};
  const std::uint32_t mark = scene.list.Mark();
  // The transform maps x from 0..10 to 50..150 and scales widths by 10, so the line grows from 2
  // to 20 pixels.
  TessellateLine(points, Affine2::Trs({50, 100}, 0, {10, 10}), style, scene.list.mesh());
  scene.list.Submit({}, mark);
  scene.Render();

  // Column 51 is about 1/100 along the line: 2 + 18 * 0.01 = 2.18 pixels. Halfway, the width is 2
  // + 9 = 11.
  EXPECT_NEAR(CoveredInColumn(scene, 51), 2 + 18 * 0.01f, 1.01f);
  EXPECT_NEAR(CoveredInColumn(scene, 100), 11, 1.01f);
  EXPECT_NEAR(CoveredInColumn(scene, 149), 20, 1.01f);
  EXPECT_EQ(CoveredInColumn(scene, 151), 0);

  const Color start = scene.At(50, 100), end = scene.At(149, 100);
  EXPECT_GT(start.r, 0.95f);
  EXPECT_GT(end.b, 0.95f);
}

// A line that nearly doubles back would throw a mitre spike far past its end without a limit.
TEST(StrokePolyline, SharpTurnStaysNearItsPoints) {
  RasterScene scene;
  const Rgba8 white = ToRgba8(kWhite);
  DrawStroke(scene, {{{10, 50}, 4, white}, {{150, 52}, 4, white}, {{10, 54}, 4, white}});
  int rightmost = -1;
  for (int y = 0; y < scene.raster.Height(); ++y) {
    for (int x = 0; x < scene.raster.Width(); ++x) {
      if (!NearWithin(scene.At(x, y), kBlack, 0)) rightmost = std::max(rightmost, x);
    }
  }
  EXPECT_GT(rightmost, 148);
  // The tip may pass the turning point at x = 150 by at most one full stroke width.
  EXPECT_LE(rightmost, 150 + 4);
}

TEST(StrokePolyline, HairlinesFadeInsteadOfVanishing) {
  RasterScene scene;
  const Rgba8 white = ToRgba8(kWhite);
  // At its true width the line spans about y 100.175 to 100.425 and misses the pixel centre at
  // 100.5. It is expected to be one pixel thick with its opacity cut to 0.25, which over black
  // gives quarter grey.
  DrawStroke(scene, {{{10, 100.3f}, 0.25f, white}, {{190, 100.3f}, 0.25f, white}});
  for (int x : {20, 100, 180}) {
    EXPECT_EQ(CoveredInColumn(scene, x), 1) << x;
    EXPECT_PRED3(NearWithin, scene.At(x, 100), (Color{0.25f, 0.25f, 0.25f, 1}), 2) << x;
  }
}

TEST(StrokePolyline, RepeatedAndTooFewPointsDrawNothingOrStaySound) {
  RasterScene scene;
  const Rgba8 white = ToRgba8(kWhite);
  DrawStroke(scene, {{{10, 10}, 3, white}, {{10, 10}, 3, white}});
  EXPECT_EQ(scene.CountNot(kBlack), 0);
  // Repeats inside a line are skipped rather than making NaN normals.
  DrawStroke(
      scene,
      {{{10, 10}, 2, white}, {{50, 10}, 2, white}, {{50, 10}, 2, white}, {{50, 50}, 2, white}});
  // Two legs, each 40 long and 2 wide, make 160 pixels; the margin of 4 leaves room for the corner
  // and the ends.
  EXPECT_NEAR(scene.CountNot(kBlack), 40 * 2 + 40 * 2, 4);
}

}  // namespace
}  // namespace engine
