// The small battlefield every drawing change is checked against: ground, a figure, a line and a
// burst of particles, seen through the default camera (36 pixels a unit, origin at the centre).
#include "engine/scene/line_renderer.hpp"
#include "engine/scene/particle_system.hpp"
#include "engine/scene/scene_fixture.hpp"
#include "engine/scene/sprite_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace engine::fixtures {
namespace {

constexpr Color kGrass = Color::Rgb(60, 140, 50);
constexpr Color kFigure = Color::Rgb(200, 40, 40);
constexpr Color kGuide = Color::Rgb(30, 60, 220);
constexpr Color kSpark = Color::Rgb(250, 220, 40);
constexpr Color kButton = Color::Rgb(90, 50, 140);
constexpr Color kLabel = Color::Rgb(255, 255, 255);

class FixtureSceneSmokeTest : public SceneFixture {
 protected:
  FixtureSceneSmokeTest() {
    GameObject& ground = world.CreateObject("ground");
    ground.transform().SetPosition({0, -12});
    ground.AddComponent<SpriteRenderer>().sprite = Box({60, 6}, kGrass);

    GameObject& figure = world.CreateObject("figure");
    figure.transform().SetPosition({-10, -7});
    figure.AddComponent<SpriteRenderer>().sprite = Box({2, 4}, kFigure);

    auto& line = world.CreateObject("guide").AddComponent<LineRenderer>();
    line.SetPositions({{-10, -3}, {10, 3}});
    line.startWidth = line.endWidth = 0.3f;
    line.startColor = line.endColor = kGuide;

    ParticleSettings burst;
    burst.looping = false;
    burst.rateOverTime = 0;
    burst.bursts = {{0, 20}};
    burst.startLifetime = 2;
    burst.startSpeed = 0;
    burst.startSize = 1.5f;
    burst.startColor = kSpark;
    GameObject& sparks = world.CreateObject("sparks");
    sparks.transform().SetPosition({10, -7});
    sparks.AddComponent<ParticleSystem>(burst);

    // A button in the top-right corner with a white label: 400 x 160 reference pixels.
    GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& button = world.CreateObject("button", &canvas.transform());
    auto& rect = button.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = {1, 1};
    rect.pivot = {1, 1};
    rect.anchoredPosition = {-40, -40};
    rect.sizeDelta = {400, 160};
    button.AddComponent<Image>().color = kButton;
    button.AddComponent<Button>();
    GameObject& label = world.CreateObject("label", &button.transform());
    auto& label_rect = label.AddComponent<RectTransform>();
    label_rect.anchorMin = {0, 0};
    label_rect.anchorMax = {1, 1};
    label_rect.sizeDelta = {0, 0};
    auto& text = label.AddComponent<Text>();
    text.text = "PLAY";
    text.fontSize = 90;
    text.color = kLabel;
    text.alignment = TextAnchor::kMiddleCenter;
  }
};

TEST_F(FixtureSceneSmokeTest, DrawsEachPartInItsColour) {
  Step(5);
  struct Probe {
    const char* what;
    int x, y;
    Color expected;
  };
  const Probe probes[] = {
      {"sky", 960, 100, camera->backgroundColor},
      {"ground, left edge", 5, 1000, kGrass},
      {"ground, right edge", 1914, 880, kGrass},
      {"figure", 600, 790, kFigure},
      {"guide line, middle", 960, 540, kGuide},
      {"guide line, near its start", 618, 642, kGuide},
      {"sparks", 1320, 792, kSpark},
      {"beside the sparks", 1360, 792, camera->backgroundColor},
      {"above the figure", 600, 700, camera->backgroundColor},
      {"button, left of its label", 1500, 120, kButton},
      {"left of the button", 1460, 120, camera->backgroundColor},
  };
  Rasterise();
  for (const Probe& p : probes) {
    EXPECT_TRUE(NearWithin(Pixel(p.x, p.y), p.expected, 2))
        << p.what << " at (" << p.x << ", " << p.y << ")";
  }
  // The label inks white pixels inside the button, none outside it.
  int label_pixels = 0;
  for (int y = 40; y < 200; ++y) {
    for (int x = 1480; x < 1880; ++x) label_pixels += NearWithin(Pixel(x, y), kLabel, 8) ? 1 : 0;
  }
  EXPECT_GT(label_pixels, 1500);
  EXPECT_FALSE(NearWithin(Pixel(1680, 260), kLabel, 8));
}

// A headless run draws no frame as it passes; the one a reader asks for is the frame just passed,
// exactly as drawing every frame would have left it.
TEST_F(FixtureSceneSmokeTest, ASkippedFrameIsDrawnWhenAskedAsEveryFrameDrawingLeavesIt) {
  RenderSystem& render = world.System<RenderSystem>();
  render.SetDrawEveryFrame(false);
  Step(5);
  EXPECT_EQ(render.stats().frames, 0u);
  render.EnsureDrawn();
  render.EnsureDrawn();  // the second ask finds the list up to date
  EXPECT_EQ(render.stats().frames, 1u);
  const size_t commands = render.stats().draw_commands, vertices = render.stats().vertices;
  Rasterise();
  std::vector<Color> asked;
  for (int y = 0; y < kScreenHeight; y += 8) {
    for (int x = 0; x < kScreenWidth; x += 8) asked.push_back(Pixel(x, y));
  }
  EXPECT_TRUE(NearWithin(Pixel(1320, 792), kSpark, 2)) << "the sparks burst while nothing was drawn";

  render.SetDrawEveryFrame(true);
  render.Render();
  EXPECT_EQ(render.stats().draw_commands, commands);
  EXPECT_EQ(render.stats().vertices, vertices);
  Rasterise();
  size_t i = 0, differing = 0;
  for (int y = 0; y < kScreenHeight; y += 8) {
    for (int x = 0; x < kScreenWidth; x += 8) differing += NearWithin(Pixel(x, y), asked[i++], 0) ? 0 : 1;
  }
  EXPECT_EQ(differing, 0u);
}

}  // namespace
}  // namespace engine::fixtures
