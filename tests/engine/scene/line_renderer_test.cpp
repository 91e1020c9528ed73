/*
 * Builds lines in the fixture's world and judges them by the pixels they leave at chosen world
 * points. A drawing test finishes setting up its lines, steps the world, rasterises, and only then
 * reads pixels. World-space lines ignore their object's transform, while local ones go through it
 * and through its parent's. The positions test alone works on the point list without drawing.
 */
#include "engine/scene/line_renderer.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/scene_fixture.hpp"
#include "engine/scene/sprite_renderer.hpp"

namespace engine::fixtures {
namespace {

LineRenderer& AddLine(GameObject& object, std::vector<Vec3> points, Color color = kRed) {
  auto& line = object.AddComponent<LineRenderer>();
  line.SetPositions(points);
  line.startWidth = line.endWidth = 0.5f;
  line.startColor = line.endColor = color;
  return line;
}

class LineRendererTest : public SceneFixture {};

TEST_F(LineRendererTest, WorldLineColoursThePixelsBetweenItsPoints) {
  AddLine(world.CreateObject("line"), {{-5, 0}, {5, 0}});
  Step();
  Rasterise();

  for (float x : {-4.8f, -2.0f, 0.0f, 3.0f, 4.8f}) EXPECT_TRUE(Near(At({x, 0}), kRed)) << x;
  EXPECT_TRUE(Near(At({0, 0.2f}), kRed));  // inside the 0.5 width
  // A 0.5 width reaches 0.25 to each side of the points, so 0.2 is inked and 0.4 is not.
  EXPECT_TRUE(IsBackground({0, 0.4f}));
  EXPECT_TRUE(IsBackground({5.3f, 0}));
  EXPECT_TRUE(IsBackground({-5.3f, 0}));
}

TEST_F(LineRendererTest, WorldLineIgnoresItsObjectsTransform) {
  GameObject& object = world.CreateObject("line");
  object.transform().SetPosition({3, 4});
  object.transform().SetRotation(90);
  AddLine(object, {{-5, 0}, {5, 0}});
  Step();
  Rasterise();

  EXPECT_TRUE(Near(At({0, 0}), kRed));
  // Were the transform applied, the point (2, 0) would turn to (0, 2) and move to (3, 6).
  EXPECT_TRUE(IsBackground({3, 6}));
}

TEST_F(LineRendererTest, LoopJoinsTheLastPointToTheFirst) {
  const std::vector<Vec3> corner{{0, 0}, {6, 0}, {6, 6}};
  AddLine(world.CreateObject("open"), corner);
  LineRenderer& closed = AddLine(world.CreateObject("closed"), corner, kBlue);
  closed.loop = true;
  // Moved aside so the two do not overlap: the closing edge from (6, 6) back to (0, 0) has its
  // middle at (3, 3), here (-7, 3).
  closed.transform().SetPosition({-10, 0});
  closed.useWorldSpace = false;
  Step();
  Rasterise();

  EXPECT_TRUE(IsBackground({3, 3}));  // the open corner's missing diagonal
  EXPECT_TRUE(Near(At({-7, 3}), kBlue));
}

// The guide line sits on a layer behind the battlefield, whatever the order it was added in.
TEST_F(LineRendererTest, DrawsInItsSortingLayer) {
  // Layers are listed back to front, so a line in the first lies under the box although it was
  // added later.
  world.System<RenderSystem>().sortingLayers().Set({"Backgrond", "Default"});
  auto& ground = world.CreateObject("ground").AddComponent<SpriteRenderer>();
  ground.sprite = Box({4, 4}, kGreen);
  LineRenderer& guide = AddLine(world.CreateObject("guide"), {{-5, 0}, {5, 0}});
  guide.sortingLayerName = "Backgrond";
  Step();
  Rasterise();

  EXPECT_TRUE(Near(At({0, 0}), kGreen));
  EXPECT_TRUE(Near(At({4, 0}), kRed));
}

TEST_F(LineRendererTest, PositionsResizeAndRejectBadIndices) {
  Log::SetQuiet(true);
  LineRenderer& line = world.CreateObject("line").AddComponent<LineRenderer>();
  line.SetPositionCount(3);
  line.SetPosition(1, {2, 3, 0});
  EXPECT_EQ(line.positionCount(), 3);
  EXPECT_EQ(line.GetPosition(0), Vec3{});
  EXPECT_EQ(line.GetPosition(1), (Vec3{2, 3, 0}));

  const int warnings = Log::WarningCount();
  line.SetPosition(3, {9, 9, 0});
  EXPECT_EQ(line.GetPosition(-1), Vec3{});
  // A negative count warns and leaves the line empty instead of keeping its three points. With the
  // index one past the end and the index -1 that makes three warnings.
  line.SetPositionCount(-2);
  EXPECT_EQ(Log::WarningCount(), warnings + 3);
  EXPECT_EQ(line.positionCount(), 0);
  Log::SetQuiet(false);
}

// A bowstring lives in its bow's frame: local points go through the parent's position,
// rotation, scale and mirror.
struct LocalCase {
  const char* name;
  float rotation;
  Vec3 scale;
  Vec2 on_line;
};

void PrintTo(const LocalCase& c, std::ostream* os) { *os << c.name; }

class LocalLineTest : public SceneFixture, public ::testing::WithParamInterface<LocalCase> {};

TEST_P(LocalLineTest, FollowsItsParent) {
  const LocalCase& c = GetParam();
  GameObject& bow = world.CreateObject("bow");
  bow.transform().SetPosition({2, 1});
  bow.transform().SetRotation(c.rotation);
  bow.transform().SetLocalScale(c.scale);
  GameObject& string = world.CreateObject("bowstring", &bow.transform());
  LineRenderer& line = AddLine(string, {{0, 0}, {4, 0}});
  line.useWorldSpace = false;
  Step();
  Rasterise();

  EXPECT_TRUE(Near(At(c.on_line), kRed));
  EXPECT_TRUE(IsBackground({5, 1}));  // where the points would land in world space
}

// Each on_line is a local point put through the scale, the turn and then the bow's position (2,
// 1). Turned: (3, 0) to (0, 3) to (2, 4). Mirrored: (3, 0) to (-3, 0) to (-1, 1). Doubled: (3.5,
// 0) to (7, 0) to (-7, 0) to (-5, 1).
INSTANTIATE_TEST_SUITE_P(Poses, LocalLineTest,
                         ::testing::Values(LocalCase{"Turned", 90, {1, 1, 1}, {2, 4}},
                                           LocalCase{"Mirrored", 0, {-1, 1, 1}, {-1, 1}},
                                           LocalCase{"TurnedAndDoubled", 180, {2, 2, 1}, {-5, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::fixtures
