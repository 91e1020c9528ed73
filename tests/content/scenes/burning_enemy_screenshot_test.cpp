// A fire arrow stuck in a living enemy leaves a flame that the player sees over the body, for as
// long as the enemy burns; an ordinary arrow leaves none. Drawn headless and read back in pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/scenes/level_fixture.hpp"
#include "content/templates/arrow_templates.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/software_raster.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/render_system.hpp"
#include "engine/scene/screenshot.hpp"
#include "engine/storage/temp_dir.hpp"

namespace leveltest {
namespace {
using engine::Vec2;

// Orange-yellow, as the flame's particles are over whatever lies behind them.
bool IsFlame(engine::Color c) { return c.r > 0.85f && c.g > 0.35f && c.g < 0.8f && c.b < 0.35f; }

struct FlameCase {
  const char* name;
  int arrow_kind;
  float burning_for;  // seconds after the strike when the picture is taken
  bool flame_expected;
};
void PrintTo(const FlameCase& c, std::ostream* os) { *os << c.name; }

class BurningEnemy : public LevelTest, public ::testing::WithParamInterface<FlameCase> {
 protected:
  // Flame-coloured pixels over a square round the body's centre.
  int FlamePixels(Vec2 body_centre) {
    auto& render = world.System<engine::RenderSystem>();
    engine::fixtures::TempDir dir;
    EXPECT_EQ(engine::WriteScreenshot(render, dir.File("burning.png")), "");
    engine::SoftwareRaster raster(1920, 1080);
    raster.Draw(render.drawList(), render.textures());
    const engine::Camera& camera = *engine::Camera::Main(world);
    const Vec2 low = camera.WorldToScreenPoint(body_centre - Vec2{1, 1});
    const Vec2 high = camera.WorldToScreenPoint(body_centre + Vec2{1, 1});
    int flame = 0;
    for (int y = static_cast<int>(std::min(low.y, high.y)); y < std::max(low.y, high.y); ++y) {
      for (int x = static_cast<int>(low.x); x < high.x; ++x) flame += IsFlame(raster.PixelAt(x, y)) ? 1 : 0;
    }
    return flame;
  }
};

TEST_P(BurningEnemy, ShowsTheFlameOverItsBodyWhileItBurns) {
  const FlameCase& c = GetParam();
  OpenBattle();
  Seconds(3);  // the first archer has come up on its platform
  auto enemies = world.FindObjectsOfType<game::E_hp>();
  ASSERT_FALSE(enemies.empty());
  game::E_hp& enemy = *enemies.front();
  enemy.hp = 100;  // lives through the strike and the burning
  const Vec2 body = enemy.body_trs->transform().position().xy();
  engine::GameObject* arrow =
      world.Instantiate(content::ArrowTemplates()[c.arrow_kind], {body - Vec2{2.5f, 0}, 0}, 0);
  arrow->GetComponent<engine::Rigidbody2D>()->SetVelocity({30, 0});
  Seconds(c.burning_for);
  ASSERT_FALSE(enemy.isDead);
  EXPECT_EQ(enemy.current_state == game::E_hp::states::on_fire, c.arrow_kind == 1);
  const int flame = FlamePixels(enemy.body_trs->transform().position().xy());
  if (c.flame_expected) {
    EXPECT_GT(flame, 60);
  } else {
    EXPECT_LT(flame, 20);
  }
}

INSTANTIATE_TEST_SUITE_P(Arrows, BurningEnemy,
                         ::testing::Values(FlameCase{"AnOrdinaryArrowLeavesNoFlame", 0, 1, false},
                                           FlameCase{"AFireArrowBurnsOnTheBodyAtOnce", 1, 0.5f, true},
                                           FlameCase{"AndStillBurnsLater", 1, 2.5f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace leveltest
