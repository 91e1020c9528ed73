// The small battlefield every drawing change is checked against: ground, a figure, a line and a
// burst of particles, seen through the default camera (36 pixels a unit, origin at the centre).
#include "engine/scene/line_renderer.hpp"
#include "engine/scene/particle_system.hpp"
#include "engine/scene/scene_fixture.hpp"
#include "engine/scene/sprite_renderer.hpp"

namespace engine::testing {
namespace {

constexpr Color kGrass = Color::Rgb(60, 140, 50);
constexpr Color kFigure = Color::Rgb(200, 40, 40);
constexpr Color kGuide = Color::Rgb(30, 60, 220);
constexpr Color kSpark = Color::Rgb(250, 220, 40);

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
  };
  Rasterise();
  for (const Probe& p : probes) {
    EXPECT_TRUE(NearWithin(Pixel(p.x, p.y), p.expected, 2))
        << p.what << " at (" << p.x << ", " << p.y << ")";
  }
}

}  // namespace
}  // namespace engine::testing
