#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/battle/battle_fixture.hpp"
#include "game/menu_battle/PlayerBowShooting_0.hpp"
#include "support/case_name.hpp"

namespace game {
namespace {
using engine::Vec2;

struct PressCase {
  const char* what;
  Vec2 pull;  // world units the pointer moves while held
  bool dead;
  int arrows;
};
void PrintTo(const PressCase& c, std::ostream* os) {
  *os << c.what;
}

class BowShooting : public ::testing::TestWithParam<PressCase> {};

// A bare archer with the self-contained bow and a weightless arrow, on an empty field.
TEST_P(BowShooting, ReadsThePointerItselfAndLoosesOnlyADrawnBow) {
  const PressCase& c = GetParam();
  fixtures::BattleFixture f;
  int made = 0;
  auto& bow = f.world.CreateObject("archer").AddComponent<PlayerBowShooting_0>();
  bow.bullet = [&made](engine::World& w) -> engine::GameObject& {
    ++made;
    engine::GameObject& arrow = w.CreateObject("arrow");
    auto& body = arrow.AddComponent<engine::Rigidbody2D>();
    body.SetGravityScale(0);
    body.SetMass(4.04f);  // the player projectiles' mass: 25.3 units/s from a full pull
    return arrow;
  };
  bow.is_Dead = c.dead;
  f.Run(1);
  engine::Input& input = f.world.System<engine::Input>();
  const Vec2 from = f.camera->WorldToScreenPoint({2, 2});
  const Vec2 to = f.camera->WorldToScreenPoint(Vec2{2, 2} + c.pull);
  input.PushMouseDown(0, from);
  f.Run(1);
  input.PushMouseMove(to);
  f.Run(2);
  input.PushMouseUp(0, to);
  f.Run(2);
  EXPECT_EQ(made, c.arrows);
  if (c.arrows == 0) return;
  // Away from the pull, with the bow's force law.
  const auto* body = bow.bulletInstance->GetComponent<engine::Rigidbody2D>();
  EXPECT_GT(body->velocity().x, 0);
  EXPECT_NEAR(body->velocity().Length(), 142 * 36 * 0.02f / body->mass(), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, BowShooting,
    ::testing::Values(PressCase{"a full pull", {-6, 0}, false, 1},
                      PressCase{"a press without a pull", {0, 0}, false, 0},
                      PressCase{"a pull under half a unit", {-0.4f, 0}, false, 0},
                      PressCase{"a dead archer", {-6, 0}, true, 0}),
    [](const auto& info) { return testsupport::NameFromWords(info.param.what); });

}  // namespace
}  // namespace game
