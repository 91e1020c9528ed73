/*
 * Builds vector sprites, renders them into a raster scene and probes single pixels, or inspects
 * the mesh and bounds directly. The table-driven part adds one red shape per case, maps local
 * probe points through kToPixels and expects red inside and black outside. The remaining tests
 * cover drawing order and tint, how circle detail follows the scale of the transform, and how
 * bounds grow until they are set by hand.
 */
#include "engine/render/vector_sprite.hpp"

#include <functional>
#include <string>
#include <vector>

#include "render_test_support.hpp"

namespace engine {
namespace {

// 20 pixels a unit, y up, origin at the centre of a 200 x 200 image: the camera's usual flip,
// so every shape also proves that mirrored winding still fills.
const Affine2 kToPixels{20, 0, 0, -20, 100, 100};

struct ShapeCase {
  std::string name;
  // Adds the shape to an empty sprite; it has to paint in kRed, the colour the inside probes
  // expect.
  std::function<void(VectorSprite&)> build;
  std::vector<Vec2> inside;   // local points that must take the shape's colour
  std::vector<Vec2> outside;  // local points that must stay background
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class ShapeCoverage : public testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeCoverage, FillsInsideAndNothingOutside) {
  const ShapeCase& c = GetParam();
  VectorSprite sprite;
  c.build(sprite);
  RasterScene scene;
  scene.Add(sprite, kToPixels);
  scene.Render();
  auto pixel = [&](Vec2 local) {
    // Takes the pixel that contains the mapped point: local (2, 1) becomes (100 + 40, 100 - 20),
    // pixel (140, 80).
    Vec2 p = kToPixels.Apply(local);
    return scene.At(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
  };
  for (Vec2 p : c.inside) {
    EXPECT_PRED2(Near, pixel(p), kRed) << "expected filled at (" << p.x << ", " << p.y << ")";
  }
  for (Vec2 p : c.outside) {
    EXPECT_PRED2(Near, pixel(p), kBlack) << "expected empty at (" << p.x << ", " << p.y << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeCoverage,
    testing::Values(
        ShapeCase{"Square",
                  [](VectorSprite& s) {
                    s.AddPolygon({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, kRed);
                  },
                  {{0, 0}, {0.9f, 0.9f}, {-0.9f, -0.9f}},
                  {{1.2f, 0}, {0, -1.2f}, {-1.2f, 1.2f}}},
        ShapeCase{"ClockwiseTriangle",
                  [](VectorSprite& s) {
                    // Listed clockwise, while the square above runs counterclockwise, so both
                    // windings have to fill. The empty probe (1.5, 1) lies within the bounding box
                    // but beyond the slanted edge, which is at x = 0.67 there.
                    s.AddPolygon({{0, 2}, {2, -1}, {-2, -1}}, kRed);
                  },
                  {{0, 0}, {0, 1.7f}, {1.5f, -0.8f}},
                  {{0, 2.3f}, {1.5f, 1}, {0, -1.3f}}},
        // A U: the notch between the arms must stay empty.
        ShapeCase{"ConcaveU",
                  [](VectorSprite& s) {
                    // A fan from the first vertex would spill into the notch. The probe (0.8, 1.8)
                    // sits only 0.2 units, 4 pixels, from the right arm's inner wall.
                    s.AddPolygon(
                        {{-2, -2}, {2, -2}, {2, 2}, {1, 2}, {1, -1}, {-1, -1}, {-1, 2}, {-2, 2}},
                        kRed);
                  },
                  {{-1.5f, 1.5f}, {1.5f, 1.5f}, {0, -1.5f}, {-1.5f, -1.5f}},
                  {{0, 0}, {0, 1.5f}, {0.8f, 1.8f}, {-0.8f, -0.5f}}},
        ShapeCase{"Circle",
                  [](VectorSprite& s) {
                    // The diagonal probes tell a circle from its bounding square: (2, 1) is 1.41
                    // from the centre and inside the radius 1.5, (2.2, 1.2) is 1.70 away and
                    // outside.
                    s.AddCircle({1, 0}, 1.5f, kRed);
                  },
                  {{1, 0}, {2.4f, 0}, {1, -1.4f}, {2, 1}},
                  {{2.7f, 0}, {1, 1.7f}, {-0.7f, 0}, {2.2f, 1.2f}}},
        ShapeCase{"Capsule",
                  [](VectorSprite& s) {
                    // The ends are round: (2.3, 0.3) is 0.42 from the end point and filled, while
                    // (2.45, 0.45), in the corner a square end would cover, is 0.64 away and
                    // empty.
                    s.AddCapsule({-2, 0}, {2, 0}, 0.5f, kRed);
                  },
                  {{0, 0}, {-2.4f, 0}, {2.4f, 0}, {0, 0.4f}, {2.3f, 0.3f}},
                  {{0, 0.7f}, {2.7f, 0}, {-2, 0.65f}, {2.45f, 0.45f}}},
        ShapeCase{"OpenStroke",
                  [](VectorSprite& s) {
                    // The width is the full one, 0.2 to either side: 0.15 off the centre line is
                    // filled, 0.3 is not.
                    s.AddStroke({{-2, 0}, {2, 0}}, 0.4f, kRed);
                  },
                  {{0, 0}, {1.9f, 0.15f}, {-1.9f, -0.15f}},
                  {{0, 0.3f}, {2.2f, 0}, {-2.2f, 0}}},
        ShapeCase{"ClosedStrokeRing",
                  [](VectorSprite& s) {
                    // The last argument adds the edge from the last point back to the first,
                    // probed at (-2, 0.1). The probe (2.1, 2.1) lies past the ends of both edges
                    // that meet there, so it is red only if the corner is joined.
                    s.AddStroke({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}, 0.4f, kRed, true);
                  },
                  {{0, -2}, {2, 0}, {-2, 0.1f}, {0, 2}, {2.1f, 2.1f}, {-2.1f, -2.1f}},
                  {{0, 0}, {1.5f, 1.5f}, {2.4f, 0}}},
        ShapeCase{"PivotSitsAtOrigin",
                  [](VectorSprite& s) {
                    // The pivot is set after the circle was added and still moves it: local (3, 1)
                    // lands on the origin and the old place is empty.
                    s.AddCircle({3, 1}, 0.5f, kRed).SetPivot({3, 1});
                  },
                  {{0, 0}, {0.4f, 0}},
                  {{3, 1}, {0.7f, 0}}}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

TEST(VectorSprite, ShapesDrawInOrderAndTakeTheTint) {
  VectorSprite sprite;
  sprite.AddCircle({0, 0}, 2, kWhite).AddCircle({0, 0}, 1, Color{1, 1, 0, 1});
  RasterScene scene;
  scene.Add(sprite, kToPixels, {}, Color{1, 0, 1, 1});
  scene.Render();
  EXPECT_PRED2(Near, scene.At(100, 100), kRed);                      // yellow * magenta
  // 30 pixels are 1.5 units: outside the yellow circle of radius 1, inside the white one of radius
  // 2.
  EXPECT_PRED2(Near, scene.At(100 + 30, 100), (Color{1, 0, 1, 1}));  // white * magenta
}

// A circle filling much of a big screen must still be round to within a pixel, while the same
// circle seen small must not cost hundreds of triangles.
TEST(VectorSprite, CircleDetailFollowsScreenSize) {
  VectorSprite sprite;
  sprite.AddCircle({0, 0}, 1, kRed);

  Mesh small;
  sprite.Tessellate(Affine2::Scale({4, 4}), kWhite, small);
  Mesh large;
  // The scale of the transform turns the unit circle into a radius of 450 pixels, against 4 for
  // the small mesh, and the triangle count has to follow it.
  sprite.Tessellate(Affine2::Scale({450, 450}), kWhite, large);
  EXPECT_LE(small.indices.size() / 3, 16u);
  EXPECT_GT(large.indices.size() / 3, 64u);

  const float radius = 450;
  RasterScene scene(1000, 1000);
  scene.Add(sprite, Affine2::Trs({500, 500}, 0, {radius, radius}));
  scene.Render();
  for (int step = 0; step < 64; ++step) {
    const float angle = 360.0f * (step + 0.37f) / 64;  // between vertices, where chords sag
    // One pixel in must be red and one pixel out black. A 64-sided outline sags 450 * (1 -
    // cos(180/64 degrees)) = 0.54 pixels between vertices and passes; 32 sides would sag 2.2.
    const Vec2 in = Vec2{500, 500} + Vec2::FromAngle(angle) * (radius - 1.0f);
    const Vec2 out = Vec2{500, 500} + Vec2::FromAngle(angle) * (radius + 1.0f);
    EXPECT_PRED2(Near, scene.At(int(in.x), int(in.y)), kRed) << "angle " << angle;
    EXPECT_PRED2(Near, scene.At(int(out.x), int(out.y)), kBlack) << "angle " << angle;
  }
}

TEST(VectorSprite, BoundsGrowWithShapesUntilSet) {
  VectorSprite sprite;
  sprite.AddCircle({0, 0}, 1, kRed).AddStroke({{2, 0}, {4, 0}}, 0.5f, kRed);
  // The circle sets the minimum and the top. The stroke pads its end by half its width, 4 + 0.25 =
  // 4.25.
  EXPECT_EQ(sprite.Bounds().min, (Vec2{-1, -1}));
  EXPECT_EQ(sprite.Bounds().max, (Vec2{4.25f, 1}));

  // Once set, the bounds are fixed: the circle added afterwards would otherwise push the maximum
  // to (11, 11).
  sprite.SetBounds({{-0.5f, -0.5f}, {0.5f, 0.5f}}).AddCircle({10, 10}, 1, kRed);
  EXPECT_EQ(sprite.Bounds().max, (Vec2{0.5f, 0.5f}));
}

}  // namespace
}  // namespace engine
