/*
 * Checks polygon triangulation without depending on which triangles are chosen. The index list is
 * turned back into geometry: the summed triangle area must equal the known area of the outline,
 * and sample points in its notches must lie in no triangle. Each outline runs in both windings,
 * and a separate test feeds in outlines that are too short or cross themselves.
 */
#include "engine/render/ear_clipping.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <vector>

#include "engine/core/log.hpp"

namespace engine {
namespace {

// Half the cross product of two edges; the absolute value makes the result independent of winding.
float TriangleArea(Vec2 a, Vec2 b, Vec2 c) {
  return std::fabs(Vec2::Cross(b - a, c - a)) * 0.5f;
}

// Overlapping triangles are counted twice, so an overlap shows up as too much area. The index
// count must be a multiple of three, or the last round would read past the end.
float CoveredArea(const std::vector<Vec2>& polygon, const std::vector<std::uint32_t>& triangles) {
  float area = 0;
  for (std::size_t i = 0; i < triangles.size(); i += 3) {
    area +=
        TriangleArea(polygon[triangles[i]], polygon[triangles[i + 1]], polygon[triangles[i + 2]]);
  }
  return area;
}

// A point is inside when it lies on the same side of all three edges. Accepting all positive or
// all negative handles both windings, and the strict comparisons leave out points exactly on an
// edge.
bool AnyTriangleContains(const std::vector<Vec2>& polygon,
                         const std::vector<std::uint32_t>& triangles, Vec2 p) {
  for (std::size_t i = 0; i < triangles.size(); i += 3) {
    Vec2 a = polygon[triangles[i]], b = polygon[triangles[i + 1]], c = polygon[triangles[i + 2]];
    float d1 = Vec2::Cross(b - a, p - a), d2 = Vec2::Cross(c - b, p - b),
          d3 = Vec2::Cross(a - c, p - c);
    if ((d1 > 0 && d2 > 0 && d3 > 0) || (d1 < 0 && d2 < 0 && d3 < 0)) return true;
  }
  return false;
}

struct PolygonCase {
  const char* name;
  std::vector<Vec2> outline;
  float area;
  std::vector<Vec2> outside;  // points in notches and bays
};

void PrintTo(const PolygonCase& c, std::ostream* os) { *os << c.name; }

class Triangulation : public testing::TestWithParam<PolygonCase> {};

// Triangles that add up to the polygon's area and miss its notches can only be a correct cover.
TEST_P(Triangulation, CoversTheAreaAndNotTheNotches) {
  const PolygonCase& c = GetParam();
  // Reversing the outline flips its winding, while the area and the notch points stay valid.
  for (bool reversed : {false, true}) {
    std::vector<Vec2> outline = c.outline;
    if (reversed) std::reverse(outline.begin(), outline.end());
    const std::vector<std::uint32_t> triangles = TriangulatePolygon(outline);
    // This has to stop the test on failure, since both helpers read indices in groups of three.
    ASSERT_EQ(triangles.size() % 3, 0u);
    EXPECT_NEAR(CoveredArea(outline, triangles), c.area, 1e-4f) << "reversed " << reversed;
    for (Vec2 p : c.outside) {
      EXPECT_FALSE(AnyTriangleContains(outline, triangles, p))
          << "(" << p.x << ", " << p.y << ") reversed " << reversed;
    }
  }
}

// Expected areas come from simple shapes less their notches. Arrowhead is a triangle of 8 minus a
// bite of 2, giving 6; U is 3 x 3 minus 1 x 2, giving 7; Comb is 5 x 2 minus two unit notches,
// giving 8. CollinearPoints is the 2 x 2 square with extra points on two sides, which must not
// change its area of 4.
INSTANTIATE_TEST_SUITE_P(
    Outlines, Triangulation,
    testing::Values(PolygonCase{"Square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 4, {}},
                    PolygonCase{"Arrowhead", {{0, 0}, {4, 2}, {0, 4}, {1, 2}}, 6, {{0.5f, 2}}},
                    PolygonCase{"U",
                                {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}},
                                7,
                                {{1.5f, 2}, {1.5f, 1.1f}}},
                    PolygonCase{
                        "CollinearPoints", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {1, 2}, {0, 2}}, 4, {}},
                    // A comb: many reflex corners in a row.
                    PolygonCase{"Comb",
                                {{0, 0},
                                 {5, 0},
                                 {5, 2},
                                 {4, 2},
                                 {4, 1},
                                 {3, 1},
                                 {3, 2},
                                 {2, 2},
                                 {2, 1},
                                 {1, 1},
                                 {1, 2},
                                 {0, 2}},
                                8,
                                {{1.5f, 1.5f}, {3.5f, 1.5f}}}),
    [](const testing::TestParamInfo<PolygonCase>& info) { return info.param.name; });

TEST(Triangulation, BadOutlinesAreLoggedNotFatal) {
  Log::SetQuiet(true);
  const int warnings = Log::WarningCount();
  // Two points enclose nothing, so the result is empty and one warning is logged.
  EXPECT_TRUE(TriangulatePolygon(std::vector<Vec2>{{0, 0}, {1, 1}}).empty());
  EXPECT_EQ(Log::WarningCount(), warnings + 1);
  // A bow tie crosses itself: something is still drawn.
  std::vector<Vec2> bow_tie{{0, 0}, {2, 2}, {2, 0}, {0, 2}};
  EXPECT_FALSE(TriangulatePolygon(bow_tie).empty());
  Log::SetQuiet(false);
}

}  // namespace
}  // namespace engine
