/*
 * Flies a menu arrow at an archer's head zone and checks what stops it, what damage is done and
 * what the arrow ends up attached to. The scene is built by hand from a battle fixture: a target
 * with its hit points, an optional helmet box, and an arrow with its body, trigger, point and
 * blade. One frame runs before the arrow gets its speed, and the outcome is read after the flight.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/battle/battle_fixture.hpp"
#include "game/menu_battle/ME_Arrow.hpp"
#include "game/menu_battle/ME_CriticalPoint.hpp"
#include "game/menu_battle/ME_HP.hpp"
#include "support/case_name.hpp"

namespace game {
namespace {
using engine::Vec2;

// hp_left is counted from a start of 1. held_by_zone tells whether the arrow ends as a child of
// the head object.
struct StrikeCase {
  const char* what;
  bool helmet_in_front;
  float hp_left;
  bool held_by_zone;
};
void PrintTo(const StrikeCase& c, std::ostream* os) {
  *os << c.what;
}

class MenuArrowStrike : public ::testing::TestWithParam<StrikeCase> {};

// A menu archer's head zone at x = 3 and, in some cases, a helmet just in front of it; a
// weightless menu arrow flies at them from the left.
TEST_P(MenuArrowStrike, TheFirstHelmetOrZoneAlongTheShaftDecides) {
  const StrikeCase& c = GetParam();
  fixtures::BattleFixture f;
  auto& hp = f.world.CreateObject("archer").AddComponent<ME_HP>();
  hp.hp = 1;
  engine::BoxCollider2D& head = f.Box("head", "Enemy", {3, 0}, {1, 1}, true);
  auto& zone = head.gameObject().AddComponent<ME_CriticalPoint>();
  zone.hp = &hp;
  zone.damage = 1;
  // Taking sizes as full widths, the helmet covers x from 2.15 to 2.45 and the head starts at 2.5,
  // so an arrow from the left meets the helmet first.
  if (c.helmet_in_front) f.Box("Helmet", "helmet", {2.3f, 0}, {0.3f, 1}, true);

  engine::GameObject& root = f.world.CreateObject("menu_arrow");
  root.tag = "Arrow";
  root.layer = engine::Layers::NameToLayer("arrow");
  root.transform().SetPosition({0, 0, 0});
  auto& body = root.AddComponent<engine::Rigidbody2D>();
  // Without gravity the arrow stays on y = 0, the line on which head and helmet are centred.
  body.SetGravityScale(0);
  auto& trigger = root.AddComponent<engine::BoxCollider2D>();
  trigger.SetSize({0.9f, 0.2f});
  // By the same measure the trigger reaches from x = 0.35 to 1.25 along the shaft, just short of
  // the point at 1.27.
  trigger.SetOffset({0.8f, 0});
  trigger.SetTrigger(true);
  engine::GameObject& point = f.world.CreateObject("point", &root.transform());
  point.transform().SetLocalPosition({1.27f, 0, 0});
  engine::GameObject& blade = f.world.CreateObject("blade", &root.transform());
  blade.transform().SetLocalPosition({1.1f, 0, 0});
  auto& arrow = root.AddComponent<ME_Arrow>();
  arrow.bulletRigidbody = &body;
  arrow.point = &point;
  arrow.blade = &blade;
  f.Run(1);
  body.SetVelocity({10, 0});
  f.Run(30);

  EXPECT_TRUE(arrow.isStack);
  EXPECT_FLOAT_EQ(hp.hp, c.hp_left);
  EXPECT_EQ(hp.isDead, c.hp_left <= 0);
  EXPECT_EQ(root.transform().parent() == &head.transform(), c.held_by_zone);
}

// A bare head takes the damage of 1, leaving 0 and a dead archer. With the helmet in front the
// arrow sticks too, but the hit point stays.
INSTANTIATE_TEST_SUITE_P(
    Lines, MenuArrowStrike,
    ::testing::Values(StrikeCase{"a bare head", false, 0, true},
                      StrikeCase{"a helmet in front of the head", true, 1, false}),
    [](const auto& info) { return testsupport::NameFromWords(info.param.what); });

}  // namespace
}  // namespace game
