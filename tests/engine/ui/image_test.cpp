/*
 * Draws one image at a time and measures the pixels it leaves: how many there are, where their
 * centroid lies and how far they reach. The fill table checks both the share of the square that is
 * covered and the side it is on, which tells apart fills of equal area. The other tests cover how
 * a sprite is cut, stretched or fitted into its rect, and how colour and state tint combine.
 */
#include "engine/ui/image.hpp"

#include "ui_test_support.hpp"

namespace engine {
namespace {

using fixtures::InkOf;
using fixtures::UiScene;

// 216 x 216 pixels, one reference unit 0.2 pixels: the 1000-unit square is 200 x 200 pixels
// centred on (108, 108).
constexpr float kFullSquare = 200 * 200;

struct FillCase {
  const char* name;
  FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  float covered;  // fraction of the square
  int side_x;     // -1 left of centre, 1 right, 0 centred
  int side_y;     // -1 above, 1 below, 0 centred
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class ImageFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(ImageFill, CoversTheFilledPartOnly) {
  const FillCase& c = GetParam();
  UiScene scene({216, 216});
  Image& image = scene.Box("bar", {0, 0}, {1000, 1000}, {1, 1, 1, 1});
  image.fillMethod = c.method;
  image.fillOrigin = c.origin;
  image.fillClockwise = c.clockwise;
  image.fillAmount = c.amount;
  const fixtures::Ink ink = InkOf(scene.Draw());
  // The tolerance of 0.01 is 400 of the 40000 pixels, which leaves room for uneven edges along a
  // radial cut.
  EXPECT_NEAR(ink.count / kFullSquare, c.covered, 0.01f);
  // An empty fill has no centroid to place, so the side checks are left out.
  if (ink.count == 0) return;
  // Offsets within 5 pixels count as centred. A left half spans x 8 to 108, so its centroid is
  // near 58, an offset of -50 that gives -1. Three quarters of the square shift it by about 17
  // pixels on each axis, still clear of the band.
  auto side = [](float offset) { return offset > 5 ? 1 : offset < -5 ? -1 : 0; };
  EXPECT_EQ(side(ink.centroid.x - 108), c.side_x);
  EXPECT_EQ(side(ink.centroid.y - 108), c.side_y);
}

// Origin 0 is the left, the bottom and the bottom again for the horizontal, vertical and radial
// methods. Screen y grows downwards, so a fill at the bottom has side_y 1. Clockwise from the
// bottom goes to the left first, so half a turn covers the left side and three quarters leave out
// the bottom-right corner.
INSTANTIATE_TEST_SUITE_P(
    Table, ImageFill,
    ::testing::Values(
        FillCase{"none_ignores_amount", FillMethod::kNone, 0, true, 0.3f, 1, 0, 0},
        FillCase{"horizontal_from_left", FillMethod::kHorizontal, 0, true, 0.5f, 0.5f, -1, 0},
        FillCase{"horizontal_from_right", FillMethod::kHorizontal, 1, true, 0.25f, 0.25f, 1, 0},
        FillCase{"vertical_from_bottom", FillMethod::kVertical, 0, true, 0.5f, 0.5f, 0, 1},
        FillCase{"vertical_from_top", FillMethod::kVertical, 1, true, 0.5f, 0.5f, 0, -1},
        FillCase{"radial_half_clockwise_from_bottom", FillMethod::kRadial360, 0, true, 0.5f, 0.5f,
                 -1, 0},
        FillCase{"radial_half_anticlockwise_from_bottom", FillMethod::kRadial360, 0, false, 0.5f,
                 0.5f, 1, 0},
        FillCase{"radial_quarter_clockwise_from_top", FillMethod::kRadial360, 2, true, 0.25f, 0.25f,
                 1, -1},
        FillCase{"radial_three_quarters", FillMethod::kRadial360, 0, true, 0.75f, 0.75f, -1, -1},
        FillCase{"radial_full", FillMethod::kRadial360, 3, true, 1, 1, 0, 0},
        FillCase{"empty", FillMethod::kRadial360, 0, true, 0, 0, 0, 0},
        FillCase{"amount_above_one_is_full", FillMethod::kHorizontal, 0, true, 1.5f, 1, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImageFillSprite, RadialFillCutsASpriteAndKeepsItsColours) {
  UiScene scene({216, 216});
  auto sprite = std::make_shared<VectorSprite>();
  sprite->AddCircle({0, 0}, 1, {0, 1, 0, 1});
  Image& dial = scene.Box("dial", {0, 0}, {1000, 1000}, {1, 1, 1, 1});
  dial.sprite = sprite;
  // The uncut circle is counted first, so the half is compared with what was really drawn and not
  // with a calculated area.
  const int whole = InkOf(scene.Draw()).count;
  dial.fillMethod = FillMethod::kRadial360;
  dial.fillAmount = 0.5f;
  const SoftwareRaster raster = scene.Draw();
  const fixtures::Ink half = InkOf(raster);
  EXPECT_NEAR(half.count, whole / 2.0f, whole * 0.01f);
  // A left half disc of radius 100 has its centroid about 42 pixels left of 108, near x 66.
  EXPECT_LT(half.centroid.x, 100);
  const Color inside = raster.PixelAt(60, 108);
  EXPECT_NEAR(inside.g, 1, 0.01f);
  EXPECT_NEAR(inside.r, 0, 0.01f);
}

TEST(ImageSprite, StretchesToTheRectOrFitsInsideWhenAspectIsKept) {
  UiScene scene({216, 216});
  auto sprite = std::make_shared<VectorSprite>();
  sprite->AddCircle({5, 5}, 2, {1, 1, 1, 1});  // bounds (3, 3)-(7, 7), away from the origin
  Image& image = scene.Box("icon", {0, 0}, {1000, 500}, {1, 1, 1, 1});
  image.sprite = sprite;
  fixtures::Ink ink = InkOf(scene.Draw());
  // The 4 x 4 bounds are stretched over 200 x 100 pixels, from (8, 58) up to (208, 158), so the
  // last inked pixels are 207 and 157.
  EXPECT_NEAR(ink.bounds.min.x, 8, 1);
  EXPECT_NEAR(ink.bounds.max.x, 207, 1);
  EXPECT_NEAR(ink.bounds.min.y, 58, 1);
  EXPECT_NEAR(ink.bounds.max.y, 157, 1);

  image.preserveAspect = true;
  ink = InkOf(scene.Draw());
  // With its aspect kept the square is limited by the height of 100 pixels and centred, which
  // leaves x 58 to 157.
  EXPECT_NEAR(ink.bounds.min.x, 58, 1);
  EXPECT_NEAR(ink.bounds.max.x, 157, 1);
  EXPECT_NEAR(ink.centroid.y, 108, 1);
}

TEST(ImagePlain, DrawsItsColourTimesTheStateTint) {
  UiScene scene({216, 216});
  Image& image = scene.Box("panel", {0, 0}, {500, 500}, Color::Rgb(189, 255, 195));
  image.SetStateTint({0.5f, 0.5f, 0.5f, 1});
  const Color c = scene.Draw().PixelAt(108, 108);
  EXPECT_NEAR(c.r, 189 / 255.0f * 0.5f, 0.01f);
  EXPECT_NEAR(c.g, 0.5f, 0.01f);
  // 500 units are 100 pixels, from 58 to 158, so the edges fall on whole pixels and the count can
  // be exact.
  EXPECT_EQ(InkOf(scene.Draw()).count, 100 * 100);
}

}  // namespace
}  // namespace engine
