// The tutorial scene drawn headless while the hand drags: a full picture with the hand on top of
// the battlefield, the instruction on screen and the Skip button inside it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <tuple>

#include "engine/scene/screenshot.hpp"
#include "content/art/palette.hpp"
#include "content/scenes/tutorial_fixture.hpp"
#include "engine/render/software_raster.hpp"
#include "engine/storage/temp_dir.hpp"
#include "engine/ui/rect_transform.hpp"

namespace tutorialtest {
namespace {

bool Near(engine::Color a, engine::Color b) {
  return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
}

TEST_F(TutorialTest, TheDraggingHandIsDrawnOverTheBattlefield) {
  OpenTutorial();
  Seconds(2.5f);  // the pressing finger halfway through the drag
  ASSERT_TRUE(tutorial().is_hand_moving);
  ASSERT_EQ(tutorial().hand_spr_rnd->sprite, tutorial().touch_spr);

  auto& render = world.System<engine::RenderSystem>();
  engine::fixtures::TempDir dir;
  const std::string png = dir.File("tutorial.png");
  ASSERT_EQ(engine::WriteScreenshot(render, png), "");
  EXPECT_GT(std::filesystem::file_size(png), 10000u);

  engine::SoftwareRaster raster(1920, 1080);
  raster.Draw(render.drawList(), render.textures());
  // The hand hangs below its fingertip: a patch of skin under the pressed point, over the
  // ground strip it moves across.
  const engine::Vec2 tip = Pixel(tutorial().hand->transform().position().xy());
  int skin = 0;
  for (int y = static_cast<int>(tip.y) + 10; y < tip.y + 110; y += 4) {
    for (int x = static_cast<int>(tip.x) - 20; x < tip.x + 60; x += 4) {
      skin += Near(raster.PixelAt(x, y), content::palette::kSkin) ? 1 : 0;
    }
  }
  EXPECT_GT(skin, 60);
  std::set<std::tuple<int, int, int>> colours;
  for (int y = 20; y < 1080; y += 40) {
    for (int x = 20; x < 1920; x += 40) {
      const engine::Color p = raster.PixelAt(x, y);
      colours.insert(
          {static_cast<int>(p.r * 255), static_cast<int>(p.g * 255), static_cast<int>(p.b * 255)});
    }
  }
  EXPECT_GT(colours.size(), 30u);
  const engine::Rect skip = world.Find("Skip")->GetComponent<engine::RectTransform>()->ScreenRect();
  EXPECT_GE(skip.min.x, 0);
  EXPECT_GE(skip.min.y, 0);
  EXPECT_LE(skip.max.x, 1920);
  EXPECT_LE(skip.max.y, 1080);
}

}  // namespace
}  // namespace tutorialtest
