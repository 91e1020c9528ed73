/*
 * Checks where RectTransform puts elements on the screen. A table runs anchors, pivot, position
 * and size through several screen shapes, and the nested tests add a parent's scale and rotation,
 * the way back from a pixel to an anchored position, and an element with no canvas. Layout values
 * are in reference units with y up, while the results are pixels with y down. Rects are asked for
 * straight after the fields are set, with no tick in between.
 */
#include "engine/ui/rect_transform.hpp"

#include "engine/core/log.hpp"
#include "ui_test_support.hpp"

namespace engine {
namespace {

using fixtures::UiScene;

// anchorMin and anchorMax are fractions of the parent's rect, with (0, 0) at the bottom left. The
// size is added to the span between the anchors, so it is the full size when they coincide and an
// inset, if negative, when they are apart. The position moves the pivot away from the anchors.
struct LayoutCase {
  const char* name;
  Vec2 screen;
  Vec2 anchorMin, anchorMax, pivot, position, size;
  Rect expected;  // pixels, y down
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class RectLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(RectLayout, PlacesTheElementInScreenPixels) {
  const LayoutCase& c = GetParam();
  UiScene scene(c.screen);
  // Element sets the position and size; the anchors and pivot are then replaced by the case's own
  // before the rect is read.
  RectTransform& rt = scene.Element("e", c.position, c.size);
  rt.anchorMin = c.anchorMin;
  rt.anchorMax = c.anchorMax;
  rt.pivot = c.pivot;
  const Rect r = rt.ScreenRect();
  EXPECT_NEAR(r.min.x, c.expected.min.x, 0.01f);
  EXPECT_NEAR(r.min.y, c.expected.min.y, 0.01f);
  EXPECT_NEAR(r.max.x, c.expected.max.x, 0.01f);
  EXPECT_NEAR(r.max.y, c.expected.max.y, 0.01f);
}

constexpr Vec2 kCenter{0.5f, 0.5f};
constexpr Vec2 kTopRight{1, 1};
// A 720-pixel height has a scale of 720 / 1080 = 2/3, so the 720p cases write n units as 2n *
// kThird: half of a 200-unit width is 200 * kThird, about 66.7 pixels.
constexpr float kThird = 1.0f / 3.0f;
constexpr float k43 = 768.0f / 1080.0f;  // scale of a 1024 x 768 screen

// The scale follows the height: 1440 x 1080 keeps 200 units at 200 pixels although the screen is
// narrower. For stretched_inset_1080p the width is 1920 - 40 = 1880, centred, so it runs from 20
// to 1900. For bottom_bar_4by3 the bar takes the full width of 1024, its lower edge is 10 units up
// and its upper edge 110, which is y 689.8 to 760.9 at a scale of about 0.711.
INSTANTIATE_TEST_SUITE_P(
    Table, RectLayout,
    ::testing::Values(LayoutCase{"centre_1080p",
                                 {1920, 1080},
                                 kCenter,
                                 kCenter,
                                 kCenter,
                                 {0, 0},
                                 {200, 100},
                                 {{860, 490}, {1060, 590}}},
                      LayoutCase{"centre_720p",
                                 {1280, 720},
                                 kCenter,
                                 kCenter,
                                 kCenter,
                                 {0, 0},
                                 {200, 100},
                                 {{640 - 200 * kThird, 360 - 100 * kThird},
                                  {640 + 200 * kThird, 360 + 100 * kThird}}},
                      LayoutCase{"centre_4by3",
                                 {1440, 1080},
                                 kCenter,
                                 kCenter,
                                 kCenter,
                                 {0, 0},
                                 {200, 100},
                                 {{620, 490}, {820, 590}}},
                      // Positive y is up: -120 moves down from the top edge.
                      LayoutCase{"top_right_1080p",
                                 {1920, 1080},
                                 kTopRight,
                                 kTopRight,
                                 kTopRight,
                                 {-120, -120},
                                 {200, 100},
                                 {{1600, 120}, {1800, 220}}},
                      LayoutCase{"top_right_720p",
                                 {1280, 720},
                                 kTopRight,
                                 kTopRight,
                                 kTopRight,
                                 {-120, -120},
                                 {200, 100},
                                 {{1200 - 400 * kThird, 80}, {1200, 80 + 200 * kThird}}},
                      LayoutCase{"top_right_4by3",
                                 {1440, 1080},
                                 kTopRight,
                                 kTopRight,
                                 kTopRight,
                                 {-120, -120},
                                 {200, 100},
                                 {{1120, 120}, {1320, 220}}},
                      LayoutCase{"stretched_inset_1080p",
                                 {1920, 1080},
                                 {0, 0},
                                 {1, 1},
                                 kCenter,
                                 {0, 0},
                                 {-40, -40},
                                 {{20, 20}, {1900, 1060}}},
                      LayoutCase{
                          "stretched_inset_720p",
                          {1280, 720},
                          {0, 0},
                          {1, 1},
                          kCenter,
                          {0, 0},
                          {-40, -40},
                          {{40 * kThird, 40 * kThird}, {1280 - 40 * kThird, 720 - 40 * kThird}}},
                      LayoutCase{"stretched_inset_4by3",
                                 {1024, 768},
                                 {0, 0},
                                 {1, 1},
                                 kCenter,
                                 {0, 0},
                                 {-40, -40},
                                 {{20 * k43, 20 * k43}, {1024 - 20 * k43, 768 - 20 * k43}}},
                      LayoutCase{"bottom_bar_4by3",
                                 {1024, 768},
                                 {0, 0},
                                 {1, 0},
                                 {0.5f, 0},
                                 {0, 10},
                                 {0, 100},
                                 {{0, 768 - 110 * k43}, {1024, 768 - 10 * k43}}},
                      LayoutCase{"left_middle_720p",
                                 {1280, 720},
                                 {0, 0.5f},
                                 {0, 0.5f},
                                 {0, 0.5f},
                                 {50, 100},
                                 {300, 80},
                                 {{100 * kThird, 800 * kThird}, {700 * kThird, 960 * kThird}}},
                      LayoutCase{"bottom_left_pivot_1080p",
                                 {1920, 1080},
                                 {0, 0},
                                 {0, 0},
                                 {0, 0},
                                 {0, 0},
                                 {100, 100},
                                 {{0, 980}, {100, 1080}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Parent at (300, 0), 400 x 400, scaled 2; child hung from the parent's top-left corner.
struct NestedScene : UiScene {
  // The parent's centre is at pixel (1260, 540), and its scale makes it 800 pixels wide, so its
  // top-left corner is at (860, 140).
  NestedScene() {
    RectTransform& p = Element("parent", {300, 0}, {400, 400});
    p.transform().SetLocalScale({2, 2, 1});
    parent = &p;
    RectTransform& c = Element("child", {10, -10}, {50, 50}, &p.gameObject());
    // Anchors and pivot share the top-left corner, as y 1 is the top; the child's position is then
    // the offset between the two corners.
    c.anchorMin = c.anchorMax = c.pivot = {0, 1};
    child = &c;
  }
  RectTransform* parent = nullptr;
  RectTransform* child = nullptr;
};

TEST(RectTransformNesting, ChildFollowsItsParentsRectAndScale) {
  NestedScene scene;
  const Rect r = scene.child->ScreenRect();
  // The offset (10, -10) is doubled to 20 pixels right and 20 down from (860, 140), giving (880,
  // 160), and the 50-unit side becomes 100 pixels.
  EXPECT_NEAR(r.min.x, 880, 0.01f);
  EXPECT_NEAR(r.min.y, 160, 0.01f);
  EXPECT_NEAR(r.max.x, 980, 0.01f);
  EXPECT_NEAR(r.max.y, 260, 0.01f);

  // A quarter turn of the parent carries the child's offset from right to up.
  RectTransform& turned = scene.Element("turned", {0, 0}, {100, 100});
  // A positive angle turns anticlockwise as seen on the screen, so the arm's 100 units to the
  // right end up 100 pixels above the centre, at y 540 - 100 = 440.
  turned.transform().SetLocalRotation(90);
  RectTransform& arm = scene.Element("arm", {100, 0}, {10, 10}, &turned.gameObject());
  const Vec2 p = arm.ScreenPosition();
  EXPECT_NEAR(p.x, 960, 0.01f);
  EXPECT_NEAR(p.y, 440, 0.01f);
}

TEST(RectTransformNesting, SetScreenPositionPutsThePivotOnThePixel) {
  NestedScene scene;
  scene.child->SetScreenPosition({500, 700});
  // In the parent's units: ((500 - 1260) / 2, (540 - 700) / 2) from its pivot, less the corner.
  EXPECT_NEAR(scene.child->anchoredPosition.x, -180, 0.01f);
  // The pixel is (-380, -80) from the parent's pivot in its own units, and the corner the child
  // hangs from is at (-200, 200). Subtracting gives -380 + 200 = -180 and -80 - 200 = -280.
  EXPECT_NEAR(scene.child->anchoredPosition.y, -280, 0.01f);
  // Reads the position back through the forward path, so both directions have to agree.
  const Vec2 p = scene.child->ScreenPosition();
  EXPECT_NEAR(p.x, 500, 0.01f);
  EXPECT_NEAR(p.y, 700, 0.01f);
}

TEST(RectTransformNesting, ElementOutsideACanvasIsLaidOutOnTheScreenAndLogged) {
  UiScene scene({1280, 720});
  Log::SetQuiet(true);
  // The count belongs to the whole log and may already be above zero, so the check below compares
  // with this starting value. Warnings are counted even while the log is quiet.
  const int warnings = Log::WarningCount();
  RectTransform& loose = scene.world.CreateObject("loose").AddComponent<RectTransform>();
  loose.sizeDelta = {300, 300};
  const Rect r = loose.ScreenRect();
  // At a scale of 2/3 the 300 units are 200 pixels, centred on (640, 360): the left edge is 540
  // and the bottom edge 460.
  EXPECT_NEAR(r.min.x, 540, 0.01f);
  EXPECT_NEAR(r.max.y, 460, 0.01f);
  // A second request for the same element must not add another warning.
  loose.ScreenRect();
  EXPECT_EQ(Log::WarningCount(), warnings + 1);  // once, not every frame
  // The quiet setting is shared with later tests, so it is put back; the EXPECT checks above do
  // not leave the test early, so this line is reached when one fails.
  Log::SetQuiet(false);
}

}  // namespace
}  // namespace engine
