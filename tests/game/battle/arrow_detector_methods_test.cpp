/*
 * Compares the static flight and geometry helpers of ArrowDetector_Methods with answers worked by
 * hand, without a world or physics. GetPos and GetDir share the same stronger gravity, 9.81 * 2.3.
 * The segment test is driven by a table whose rows hold two segments, p1 to p2 and p3 to p4, and a
 * phrase that serves as printed value, failure message and test name.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "game/battle/ArrowDetector_Methods.hpp"
#include "support/case_name.hpp"

namespace game {
namespace {
using engine::Vec2;

TEST(ArrowDetectorMethods, GetPosFallsWithTheStrongerGravity) {
  // (1, 2) + (10, 5) * 0.5 + (0, -9.81 * 2.3 * 0.25)
  const Vec2 p = ArrowDetector_Methods::GetPos({1, 2}, {10, 5}, 0.5f);
  EXPECT_NEAR(p.x, 6.0f, 1e-5);
  // The gravity term is g * t * t with no factor of one half, so y ends at -1.14.
  EXPECT_NEAR(p.y, 4.5f - 5.64075f, 1e-4);
}

TEST(ArrowDetectorMethods, GetDirIsTheUnitChordOfTheLastHundredthSecond) {
  const auto d = ArrowDetector_Methods::GetDir({0, 0}, {10, 0}, 1.0f);
  // Chord from t = 0.99 to 1: dx = 0.1, dy = -22.563 * (1 - 0.9801) = -0.449
  const float dx = 0.1f, dy = -9.81f * 2.3f * (1.0f - 0.9801f);
  // The chord is 0.46 long, so the expected direction is about (0.217, -0.976).
  const float len = std::sqrt(dx * dx + dy * dy);
  EXPECT_NEAR(d.x, dx / len, 1e-3);
  EXPECT_NEAR(d.y, dy / len, 1e-3);
  EXPECT_EQ(d.z, 0);
}

struct SegmentCase {
  Vec2 p1, p2, p3, p4;
  bool crosses;
  const char* what;
};

// GoogleTest finds this overload by argument type and prints the phrase instead of the raw bytes
// of the struct.
void PrintTo(const SegmentCase& c, std::ostream* os) { *os << c.what; }

using testsupport::NameFromWords;

class SegmentIntersection : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentIntersection, MatchesHandWorkedAnswers) {
  const auto& c = GetParam();
  EXPECT_EQ(ArrowDetector_Methods::LineSegmentIntersection(c.p1, c.p2, c.p3, c.p4), c.crosses) << c.what;
}

// A shared end point counts as a crossing, while a gap of 0.01 does not. Collinear segments give
// false even when they overlap. In the last row the second segment passes x = 4 at y = 0.2, well
// inside the first.
INSTANTIATE_TEST_SUITE_P(
    Table, SegmentIntersection,
    ::testing::Values(SegmentCase{{0, 0}, {2, 2}, {0, 2}, {2, 0}, true, "an X"},
                      SegmentCase{{0, 0}, {1, 1}, {2, 0}, {3, 1}, false, "apart"},
                      SegmentCase{{0, 0}, {2, 0}, {0, 1}, {2, 1}, false, "parallel"},
                      SegmentCase{{0, 0}, {2, 0}, {1, 0}, {3, 0}, false, "collinear overlap counts as parallel"},
                      SegmentCase{{0, 0}, {2, 0}, {2, 0}, {2, 3}, true, "end touches end"},
                      SegmentCase{{0, 0}, {2, 0}, {1, 0}, {1, 5}, true, "end touches the middle"},
                      SegmentCase{{0, 0}, {2, 0}, {1, 0.01f}, {1, 5}, false, "stops just short"},
                      SegmentCase{{4, -3}, {4, 3}, {0, 0}, {10, 0.5f}, true, "guard segment crossed"}),
    [](const ::testing::TestParamInfo<SegmentCase>& info) { return NameFromWords(info.param.what); });

}  // namespace
}  // namespace game
