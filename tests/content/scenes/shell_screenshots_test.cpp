/*
 * Loads single scenes, lets them run for 30 frames and checks that each really draws. A case names
 * the scene, the region to launch in and an element that must lie whole inside 1920 x 1080. The
 * draw list is then used twice: written out as a PNG, and rasterised in memory to count distinct
 * colours.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/scene/screenshot.hpp"
#include "engine/render/software_raster.hpp"
#include "shell_scene_fixture.hpp"

namespace content {
namespace {
using fixtures::ShellScene;

struct ScreenCase {
  const char* scene;
  const char* region;
  const char* element;  // something the screen must show, whole, on screen
};
void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.scene; }

class ShellScreenshot : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ShellScreenshot, DrawsAFullScreenWithItsControlsOnScreen) {
  const ScreenCase& c = GetParam();
  // Built in the test body rather than in a fixture because the region comes from the case.
  ShellScene game(c.region);
  game.Open(c.scene);
  game.Frames(30);
  // Guards against a scene that has moved on to another within the 30 frames.
  ASSERT_EQ(game.Scene(), c.scene);
  ASSERT_TRUE(game.Shown(c.element));
  const engine::Rect rect = game.world->Find(c.element)->GetComponent<engine::RectTransform>()->ScreenRect();
  EXPECT_GE(rect.min.x, 0);
  EXPECT_GE(rect.min.y, 0);
  EXPECT_LE(rect.max.x, 1920);
  EXPECT_LE(rect.max.y, 1080);

  auto& render = game.world->System<engine::RenderSystem>();
  const std::string png = game.run.prefs.dir() + "/" + c.scene + ".png";
  // An empty result means the picture was written; otherwise the text lands in the failure
  // message.
  ASSERT_EQ(engine::WriteScreenshot(render, png), "");
  EXPECT_GT(std::filesystem::file_size(png), 10000u);
  // A landscape and a screen of controls, not a blank or a single colour.
  engine::SoftwareRaster raster(1920, 1080);
  raster.Draw(render.drawList(), render.textures());
  std::set<std::tuple<int, int, int>> colours;
  // Samples the middle of each 40-pixel cell, 48 by 27 or 1296 points.
  for (int y = 20; y < 1080; y += 40) {
    for (int x = 20; x < 1920; x += 40) {
      const engine::Color p = raster.PixelAt(x, y);
      colours.insert({static_cast<int>(p.r * 255), static_cast<int>(p.g * 255), static_cast<int>(p.b * 255)});
    }
  }
  EXPECT_GT(colours.size(), 40u);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ShellScreenshot,
                         ::testing::Values(ScreenCase{"Consent", "DE", "GDPR_PanelBoard"},
                                           ScreenCase{"InitScene", "US", "LoadingBar"},
                                           ScreenCase{"level0", "US", "Play"}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace content
