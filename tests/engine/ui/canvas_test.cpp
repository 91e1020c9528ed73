/*
 * Draws small canvases into a software raster and reads single pixels back to find out which
 * element ended up on top. Boxes overlap on purpose, and each sample point is picked so that a
 * wrong order or a wrongly drawn element changes its colour. Changes between draws check that
 * sorting order, active state and group alpha take effect on the next Draw.
 */
#include "engine/ui/canvas.hpp"

#include "engine/ui/canvas_group.hpp"
#include "ui_test_support.hpp"

namespace engine {
namespace {

using fixtures::UiScene;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Compares within 0.02 per channel, about 5 steps of 255, and leaves alpha out.
bool Is(const Color& c, const Color& want) {
  return std::fabs(c.r - want.r) < 0.02f && std::fabs(c.g - want.g) < 0.02f &&
         std::fabs(c.b - want.b) < 0.02f;
}

// 216 x 216 pixels: one reference unit is 0.2 pixels, the centre is (108, 108).
struct SmallScene : UiScene {
  SmallScene() : UiScene({216, 216}) {}
};

TEST(CanvasDrawing, ChildrenOverParentsLaterSiblingsOverEarlierInactiveSkipped) {
  SmallScene scene;
  Image& back = scene.Box("back", {0, 0}, {1000, 1000}, kRed);
  scene.Box("left", {-100, 0}, {400, 400}, kGreen, &back.gameObject());
  scene.Box("right", {100, 0}, {400, 400}, kBlue, &back.gameObject());
  Image& hidden = scene.Box("hidden", {0, 0}, {200, 200}, kRed, &back.gameObject());
  hidden.gameObject().SetActive(false);
  Image& off = scene.Box("off", {0, 0}, {100, 100}, kGreen, &back.gameObject());
  off.SetEnabled(false);

  const SoftwareRaster raster = scene.Draw();
  // In pixels left spans x 48 to 128 and right 88 to 168, so x 108 lies in both and x 78 in left
  // alone. The hidden and disabled boxes also cover the centre and, if drawn, would replace the
  // blue.
  EXPECT_TRUE(Is(raster.PixelAt(108, 108), kBlue));  // overlap: the later sibling
  EXPECT_TRUE(Is(raster.PixelAt(78, 108), kGreen));
  EXPECT_TRUE(Is(raster.PixelAt(108, 20), kRed));  // parent shows around its children
  EXPECT_TRUE(fixtures::IsBackground(raster.PixelAt(2, 2)));
}

TEST(CanvasDrawing, SortOrderStacksCanvasesAndEqualOrdersStackAsRegistered) {
  SmallScene scene;
  // Many elements on the first canvas, so its running indices exceed the second canvas's.
  for (int i = 0; i < 5; ++i) scene.Box("r", {0, 0}, {1000, 1000}, kRed);
  Canvas& second = scene.AddCanvas("second");
  scene.Box("g", {0, 0}, {500, 500}, kGreen, &second.gameObject());
  Canvas& behind = scene.AddCanvas("behind", -1);
  scene.Box("b", {0, 0}, {1080, 1080}, kBlue, &behind.gameObject());

  SoftwareRaster raster = scene.Draw();
  // Green covers 58 to 158, red 8 to 208 and blue the whole screen, so the samples at y 108, 20
  // and 2 meet one, two and three layers down.
  EXPECT_TRUE(Is(raster.PixelAt(108, 108), kGreen));
  EXPECT_TRUE(Is(raster.PixelAt(108, 20), kRed));
  EXPECT_TRUE(Is(raster.PixelAt(108, 2), kBlue));  // only the rim of the lowest canvas shows

  // Moves the lowest canvas above the other two; its full-screen box then hides them.
  behind.sortingOrder = 1;
  raster = scene.Draw();
  EXPECT_TRUE(Is(raster.PixelAt(108, 108), kBlue));
}

TEST(CanvasDrawing, HiddenCanvasAndTransparentGroupDrawNothing) {
  SmallScene scene;
  Image& box = scene.Box("box", {0, 0}, {500, 500}, kRed);
  scene.canvas->gameObject().SetActive(false);
  EXPECT_EQ(fixtures::InkOf(scene.Draw()).count, 0);

  // The canvas has to be active again, or the alpha checks below would find an empty picture for
  // the wrong reason.
  scene.canvas->gameObject().SetActive(true);
  CanvasGroup& group = box.gameObject().AddComponent<CanvasGroup>();
  group.alpha = 0.5f;
  const Color half = scene.Draw().PixelAt(108, 108);
  EXPECT_NEAR(half.r, 0.5f, 0.02f);
  group.alpha = 0;
  EXPECT_EQ(fixtures::InkOf(scene.Draw()).count, 0);
}

}  // namespace
}  // namespace engine
