#include "engine/render/draw_list.hpp"

#include "engine/core/log.hpp"
#include "engine/render/sorting_layers.hpp"
#include "render_test_support.hpp"

namespace engine {
namespace {

// Both rectangles cover the whole image, so the winner is simply the colour drawn last.
struct OrderCase {
  const char* name;
  DrawKey red;   // submitted first
  DrawKey blue;  // submitted second
  Color winner;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class DrawOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(DrawOrder, DecidesWhichColourShows) {
  const OrderCase& c = GetParam();
  RasterScene scene(8, 8);
  scene.AddRect({{0, 0}, {8, 8}}, kRed, c.red);
  scene.AddRect({{0, 0}, {8, 8}}, kBlue, c.blue);
  scene.Render();
  EXPECT_PRED2(Near, scene.At(4, 4), c.winner);
}

// Key fields are compared as layer, then order, then z. In LayerBeatsOrder blue wins with layer 1
// and order -5 against layer 0 and order 100. A smaller z is nearer, so -1 covers 2. Full ties
// leave the later submission on top.
INSTANTIATE_TEST_SUITE_P(
    Keys, DrawOrder,
    testing::Values(OrderCase{"TiesKeepSubmissionOrder", {0, 0, 0}, {0, 0, 0}, kBlue},
                    OrderCase{"HigherLayerOnTop", {1, 0, 0}, {0, 0, 0}, kRed},
                    OrderCase{"HigherOrderOnTop", {0, 3, 0}, {0, 2, 0}, kRed},
                    OrderCase{"LayerBeatsOrder", {0, 100, 0}, {1, -5, 0}, kBlue},
                    OrderCase{"NearerZOnTop", {0, 0, -1}, {0, 0, 2}, kRed},
                    OrderCase{"FurtherZBehind", {0, 0, 5}, {0, 0, 0.5f}, kBlue},
                    OrderCase{"OrderBeatsZ", {0, 1, 10}, {0, 0, -10}, kRed}),
    [](const testing::TestParamInfo<OrderCase>& info) { return info.param.name; });

// The aiming guide line sits in "Backgrond", behind characters in "Default" whatever its order.
TEST(SortingLayers, NamedLayersRankBackToFront) {
  SortingLayers layers;
  EXPECT_EQ(layers.Rank("Default"), 0);
  layers.Set({"Backgrond", "Default", "Foreground", "UI"});
  // Ranks count from the position of "Default", not from the start of the list: index 0 minus 1
  // gives -1 here, and "UI" gets 3 - 1 = 2.
  EXPECT_EQ(layers.Rank("Backgrond"), -1);
  EXPECT_EQ(layers.Rank("Default"), 0);
  EXPECT_EQ(layers.Rank("Foreground"), 1);
  EXPECT_EQ(layers.Rank("UI"), 2);

  RasterScene scene(8, 8);
  scene.AddRect({{0, 0}, {8, 8}}, kBlue, {layers.Rank("Default"), 0, 0});
  scene.AddRect({{0, 0}, {8, 8}}, kRed, {layers.Rank("Backgrond"), 50, 0});
  scene.Render();
  EXPECT_PRED2(Near, scene.At(4, 4), kBlue);
}

TEST(SortingLayers, MisuseIsLoggedAndFallsBackToDefault) {
  // Quiet mode still counts warnings, which the checks below depend on.
  Log::SetQuiet(true);
  SortingLayers layers;
  int warnings = Log::WarningCount();
  EXPECT_EQ(layers.Rank("Nowhere"), 0);
  EXPECT_EQ(layers.Rank("Nowhere"), 0);
  EXPECT_EQ(Log::WarningCount(), warnings + 1);  // once per name, not once per frame

  layers.Set({"Back", "Front"});
  // With no "Default" in the list it keeps rank 0 and the named layers start above it, at 1.
  EXPECT_EQ(layers.Rank("Default"), 0);
  EXPECT_EQ(layers.Rank("Back"), 1);
  EXPECT_EQ(layers.Rank("Front"), 2);
  Log::SetQuiet(false);
}

TEST(DrawList, CountsCommandsAndVerticesAndDropsBadRanges) {
  Log::SetQuiet(true);
  RasterScene scene(8, 8);
  scene.AddRect({{0, 0}, {4, 4}}, kRed);
  scene.AddRect({{4, 4}, {8, 8}}, kBlue);
  scene.list.Submit({}, scene.list.Mark());  // empty: dropped
  EXPECT_EQ(scene.list.CommandCount(), 2u);
  // Four vertices for each of the two rectangles.
  EXPECT_EQ(scene.list.VertexCount(), 8u);

  const int warnings = Log::WarningCount();
  scene.list.Submit({}, 0);                      // would claim indices already submitted
  scene.list.Submit({}, scene.list.Mark() + 3);  // past the end
  EXPECT_EQ(scene.list.CommandCount(), 2u);
  EXPECT_EQ(Log::WarningCount(), warnings + 2);

  scene.list.Clear();
  EXPECT_EQ(scene.list.CommandCount(), 0u);
  EXPECT_EQ(scene.list.VertexCount(), 0u);
  Log::SetQuiet(false);
}

// Batches kept between frames draw from their own mesh, placed among the list's commands by a
// sequence: of two commands with one key, the lower sequence draws first, whatever the
// submission order; equal sequences keep it.
TEST(DrawList, TiesGoBySequenceThenSubmissionAndSharedMeshesDrawFromTheirOwn) {
  Log::SetQuiet(true);
  RasterScene scene(8, 8);
  scene.list.SetSequence(5);
  scene.AddRect({{0, 0}, {8, 8}}, kRed);
  scene.AddRect({{0, 0}, {4, 8}}, kGreen);  // same sequence: after the red
  scene.list.SetSequence(1);
  scene.AddRect({{0, 0}, {8, 8}}, kBlue);  // submitted last, drawn first
  RasterScene kept(8, 8);
  kept.AddRect({{0, 0}, {8, 4}}, kWhite);
  const Mesh& shared = kept.list.mesh();
  scene.list.SubmitShared({}, shared, 0, 6, 9);
  const int warnings = Log::WarningCount();
  scene.list.SubmitShared({}, shared, 3, 6, 9);  // past the mesh's end: refused
  EXPECT_EQ(Log::WarningCount(), warnings + 1);
  EXPECT_EQ(scene.list.CommandCount(), 4u);
  scene.Render();
  EXPECT_TRUE(Near(scene.At(2, 6), kGreen));
  EXPECT_TRUE(Near(scene.At(6, 6), kRed));
  EXPECT_TRUE(Near(scene.At(2, 2), kWhite));
  EXPECT_TRUE(Near(scene.At(6, 2), kWhite));
  Log::SetQuiet(false);
}

}  // namespace
}  // namespace engine
