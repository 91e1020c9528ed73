/*
 * Checks the camera's conversions between world units and screen pixels. The screen size is given
 * to the world's RenderSystem, and the camera component combines it with its own half-height,
 * mirror flag and position. The table takes each point to pixels and back; the last test moves the
 * camera and reads its aspect.
 */
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/render_system.hpp"

namespace engine {
namespace {

struct ConversionCase {
  const char* name;
  Vec2 screen_size;
  bool mirror;
  Vec2 world;
  Vec2 pixel;  // origin top-left, y down
};

void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }

class CameraConversion : public ::testing::TestWithParam<ConversionCase> {};

// Half-height 15 around (0, 0): 1080 pixels span 30 units (36 a unit), 768 pixels 25.6 a unit.
TEST_P(CameraConversion, WorldAndScreenPointsMapBothWays) {
  const ConversionCase& c = GetParam();
  World world;
  world.System<RenderSystem>().SetScreenSize(c.screen_size);
  auto& camera = world.CreateObject("camera").AddComponent<Camera>();
  camera.orthographicSize = 15;
  camera.mirror = c.mirror;
  // Pixel y runs down, so it is subtracted: at 36 pixels a unit (-14.5, -9.74) becomes (960 - 522,
  // 540 + 350.64). Mirroring flips x alone, giving 960 + 522.
  const Vec2 px = camera.WorldToScreenPoint(c.world);
  EXPECT_NEAR(px.x, c.pixel.x, 1e-2);
  EXPECT_NEAR(px.y, c.pixel.y, 1e-2);
  const Vec3 back = camera.ScreenToWorldPoint(c.pixel);
  EXPECT_NEAR(back.x, c.world.x, 1e-3);
  EXPECT_NEAR(back.y, c.world.y, 1e-3);
}

// The corners follow from half the screen: 960 / 36 = 26.6667 and 512 / 25.6 = 20 units. The
// rounded 26.6667 misses pixel 0 by about 0.001, which the tolerance absorbs.
INSTANTIATE_TEST_SUITE_P(
    Table, CameraConversion,
    ::testing::Values(ConversionCase{"Origin_1080p", {1920, 1080}, false, {0, 0}, {960, 540}},
                      ConversionCase{"LowerLeft_1080p", {1920, 1080}, false, {-14.5f, -9.74f}, {960 - 522, 540 + 350.64f}},
                      ConversionCase{"LowerLeftMirrored_1080p", {1920, 1080}, true, {-14.5f, -9.74f}, {960 + 522, 540 + 350.64f}},
                      ConversionCase{"TopLeftCorner_1080p", {1920, 1080}, false, {-26.6667f, 15}, {0, 0}},
                      ConversionCase{"BottomLeftCorner_768p", {1024, 768}, false, {-20, -15}, {0, 768}},
                      ConversionCase{"BottomLeftCornerMirrored_768p", {1024, 768}, true, {-20, -15}, {1024, 768}},
                      ConversionCase{"UpperRightMirrored_768p", {1024, 768}, true, {5, 2.5f}, {512 - 128, 384 - 64}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CameraPlacement, AMovedCameraShiftsTheViewAndReportsItsAspect) {
  World world;
  world.System<RenderSystem>().SetScreenSize({1920, 1080});
  auto& camera = world.CreateObject("camera").AddComponent<Camera>();
  camera.transform().SetPosition({10, 3, -10});
  EXPECT_NEAR(camera.aspect(), 1920.0f / 1080, 1e-5);
  // The camera's own position maps to the screen centre at whatever zoom, so orthographicSize can
  // keep its default.
  const Vec2 centre = camera.WorldToScreenPoint({10, 3});
  EXPECT_NEAR(centre.x, 960, 1e-3);
  EXPECT_NEAR(centre.y, 540, 1e-3);
  EXPECT_EQ(Camera::Main(world), &camera);
}

}  // namespace
}  // namespace engine
