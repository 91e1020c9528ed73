/*
 * Hands arrows a chosen contact and checks what they do with it: stick, bounce off, fly on, pass
 * or vanish. A test builds arrow and colliders, runs a frame to start them, then calls
 * `OnTriggerEnter2D` itself instead of waiting for physics to bring them together. The arrow need
 * not settle on the collider it was handed, since something nearer on its path can take the hit.
 * Further tests cover helmet damage, the count of misses and the arrow's rotation in flight.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "game/battle/battle_fixture.hpp"
#include "game/gear/HelmetController.hpp"
#include "game/gear/Player_statistics.hpp"
#include "support/case_name.hpp"

namespace game {
namespace {
using engine::Vec2;
using fixtures::BattleFixture;

enum class Outcome { kNothing, kStuckInGround, kStuckInZone, kBouncedOff, kFliesOn, kGone };

// One row of the table: the kind of arrow, what lies ahead of it and how the contact should end.
// `stuck_in` is read only for `kStuckInZone`.
struct ProbeCase {
  const char* what;
  const char* projectile_tag;
  int damage_type;
  // Up to two colliders on the probe segment, nearer first; the contact is with the last one.
  std::vector<std::pair<const char*, float>> on_segment;  // tag, x
  Outcome expected;
  const char* stuck_in = "";  // the tag of what holds a stuck projectile
};

void PrintTo(const ProbeCase& c, std::ostream* os) { *os << c.what; }

using testsupport::NameFromWords;

class ArrowProbe : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(ArrowProbe, PicksTheRightColliderAndResolvesIt) {
  const ProbeCase& c = GetParam();
  BattleFixture f;
  ArrowControllerD& arrow = f.Arrow({0, 0}, c.projectile_tag, c.damage_type);
  engine::BoxCollider2D* contact = nullptr;
  // After the loop `contact` points at the last box, the farther one if there are two. The arrow
  // is told about that one and has to find the nearer one itself.
  for (const auto& [tag, x] : c.on_segment) {
    contact = &f.Box(tag, tag, {x, 0}, {0.2f, 2}, true);
    // Compares the text, because `tag` is a plain char pointer and == on two of those would
    // compare addresses.
    if (std::string(tag) == "helmet") contact->gameObject().AddComponent<HelmetController>();
  }
  f.Run(1);  // starts the arrow; the contact below is the one the test chooses
  // Tells whether the arrow still exists after the contact. If it is gone, `arrow` refers to a
  // dead object, so `kGone` checks only this handle.
  engine::Ref<engine::GameObject> arrow_object(&arrow.gameObject());
  arrow.OnTriggerEnter2D(*contact);
  f.Run(1);
  switch (c.expected) {
    case Outcome::kNothing:
      EXPECT_FALSE(arrow.isStack);
      EXPECT_EQ(arrow.transform().parent(), nullptr);
      break;
    case Outcome::kStuckInGround:
      EXPECT_TRUE(arrow.isStack);
      EXPECT_FALSE(arrow.rgb->simulated());
      ASSERT_NE(arrow.transform().parent(), nullptr);
      EXPECT_EQ(arrow.transform().parent()->gameObject().tag, "Ground");
      break;
    case Outcome::kStuckInZone:
      ASSERT_TRUE(arrow.isStack);
      ASSERT_NE(arrow.transform().parent(), nullptr);
      EXPECT_EQ(arrow.transform().parent()->gameObject().tag, c.stuck_in);
      break;
    // `isStack` is also set for an arrow that was thrown off. What tells it from a stuck one is
    // that it has no parent and is still simulated.
    case Outcome::kBouncedOff:
      EXPECT_TRUE(arrow.isStack);
      EXPECT_EQ(arrow.transform().parent(), nullptr);
      EXPECT_TRUE(arrow.rgb->simulated());
      break;
    case Outcome::kFliesOn:
      EXPECT_FALSE(arrow.isStack);
      EXPECT_TRUE(arrow.rgb->simulated());
      break;
    case Outcome::kGone:
      EXPECT_FALSE(arrow_object);
      break;
  }
}

// In rows with two colliders the contact is with the enemy at 0.8 while the gear at 0.4 stands in
// front. Damage type 6 goes through the helmet; type 4 vanishes in a body yet sticks in the ground
// like an ordinary arrow. In the last row the contact is reported but the collider, at 3.0, is out
// of the probe's reach.
INSTANTIATE_TEST_SUITE_P(
    Table, ArrowProbe,
    ::testing::Values(
        ProbeCase{"ground stops any arrow", "Arrow", 0, {{"Ground", 0.6f}}, Outcome::kStuckInGround},
        ProbeCase{"an explosive arrow sticks in the ground", "Arrow", 4, {{"Ground", 0.6f}}, Outcome::kStuckInGround},
        ProbeCase{"an arrow sticks in the enemy's zone", "Arrow", 0, {{"Enemy", 0.6f}}, Outcome::kStuckInZone, "Enemy"},
        ProbeCase{"the helmet in front takes the hit", "Arrow", 0, {{"helmet", 0.4f}, {"Enemy", 0.8f}},
                  Outcome::kBouncedOff},
        ProbeCase{"a piercing arrow ignores the helmet", "Arrow", 6, {{"helmet", 0.4f}, {"Enemy", 0.8f}},
                  Outcome::kFliesOn},
        ProbeCase{"a metal shield throws the arrow off", "Arrow", 0,
                  {{"shield_indestructible", 0.4f}, {"Enemy", 0.8f}}, Outcome::kBouncedOff},
        ProbeCase{"a wooden shield holds the arrow", "Arrow", 0, {{"shield", 0.6f}}, Outcome::kStuckInZone, "shield"},
        ProbeCase{"the player's arrow passes the player", "Arrow", 0, {{"Player", 0.6f}}, Outcome::kNothing},
        ProbeCase{"an enemy arrow sticks in the player", "e_arrow", 0, {{"Player", 0.6f}}, Outcome::kStuckInZone,
                  "Player"},
        ProbeCase{"an enemy arrow hits another enemy", "e_arrow", 0, {{"Enemy", 0.6f}}, Outcome::kStuckInZone,
                  "Enemy"},
        ProbeCase{"an explosive arrow vanishes in a body", "Arrow", 4, {{"Enemy", 0.6f}}, Outcome::kGone},
        ProbeCase{"a zone off the segment is not hit", "Arrow", 0, {{"Enemy", 3.0f}}, Outcome::kNothing}),
    [](const ::testing::TestParamInfo<ProbeCase>& info) { return NameFromWords(info.param.what); });

// The helmet stands where an enemy's would be hit; only `is_on_player` differs, and it must be
// enough to let the arrow through.
TEST(ArrowOwnHelmet, ThePlayersArrowIsNotStoppedByThePlayersHelmet) {
  BattleFixture f;
  ArrowControllerD& arrow = f.Arrow({0, 0});
  auto& helmet = f.Box("helmet", "helmet", {0.6f, 0}, {0.2f, 2}, true);
  helmet.gameObject().AddComponent<HelmetController>().is_on_player = true;
  f.Run(1);
  arrow.OnTriggerEnter2D(helmet);
  EXPECT_FALSE(arrow.isStack);
}

struct HelmetCase {
  const char* name;
  int damage_type;
  bool arrow_left;  // an explosive arrow vanishes in its blast
  bool blast;
};

void PrintTo(const HelmetCase& c, std::ostream* os) { *os << c.name; }

class ArrowOnHelmet : public ::testing::TestWithParam<HelmetCase> {};

// One contact must cost the helmet exactly one point, 2 down to 1, whether the arrow bounces off
// or bursts.
TEST_P(ArrowOnHelmet, EveryStrikeCountsAgainstAnEnemysHelmet) {
  const HelmetCase& c = GetParam();
  BattleFixture f;
  ArrowControllerD& arrow = f.Arrow({0, 0}, "Arrow", c.damage_type);
  // Stands in for the explosion effect with a bare object whose name the test can look up
  // afterwards.
  arrow.explosion = [](engine::World& w) -> engine::GameObject& { return w.CreateObject("blast"); };
  auto& hat = f.Box("helmet", "helmet", {0.6f, 0}, {0.2f, 2}, true);
  auto& helmet = hat.gameObject().AddComponent<HelmetController>();
  helmet.helmet_hp = 2;
  f.Run(1);
  engine::Ref<engine::GameObject> arrow_object(&arrow.gameObject());
  arrow.OnTriggerEnter2D(hat);
  f.Run(1);
  EXPECT_EQ(helmet.helmet_hp, 1);
  EXPECT_EQ(static_cast<bool>(arrow_object), c.arrow_left);
  engine::GameObject* blast = f.world.Find("blast");
  ASSERT_EQ(blast != nullptr, c.blast);
  if (blast) {
    // The box is 0.2 wide around 0.6, so the side facing the arrow is at 0.6 - 0.1 = 0.5.
    EXPECT_NEAR(blast->transform().position().x, 0.5f, 1e-3f);  // at the helmet's face
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ArrowOnHelmet,
                         ::testing::Values(HelmetCase{"ordinary_arrow_bounces_off", 0, true, false},
                                           HelmetCase{"explosive_arrow_bursts_on_it", 4, false, true}),
                         [](const ::testing::TestParamInfo<HelmetCase>& info) { return std::string(info.param.name); });

TEST(ArrowInPlatform, GoesWhenThePlatformItStuckInGoes) {
  BattleFixture f;
  ArrowControllerD& arrow = f.Arrow({0, 0});
  auto& platform = f.Box("platform", "Ground", {0.6f, 0}, {0.2f, 2}, true);
  f.Run(1);
  engine::Ref<engine::GameObject> arrow_object(&arrow.gameObject());
  arrow.OnTriggerEnter2D(platform);
  // A stuck arrow is a child of what it hit, so it has to disappear along with its parent.
  f.world.Destroy(&platform.gameObject());
  f.Run(1);
  EXPECT_FALSE(arrow_object);
}

// Three arrows fly 5 units apart so that the ground box concerns only one of them. A miss resets
// the row of headshots, and only the player's arrow that hit nothing may do that.
TEST(ArrowMisses, AreCountedWhenAnUnstuckPlayerArrowIsDestroyed) {
  BattleFixture f;
  ArrowControllerD& flying = f.Arrow({0, 0});
  ArrowControllerD& stuck = f.Arrow({0, 5});
  ArrowControllerD& enemy_arrow = f.Arrow({0, -5}, "e_arrow");
  auto& ground = f.Box("Ground", "Ground", {0.6f, 5}, {0.2f, 2}, true);
  f.Run(1);
  stuck.OnTriggerEnter2D(ground);
  // This is a static, so it is given a value other than 0 here; otherwise a reset could not be
  // told from no change.
  Player_statistics::headshots_in_row = 3;
  f.world.Destroy(&stuck.gameObject());
  f.world.Destroy(&enemy_arrow.gameObject());
  f.Run(1);
  EXPECT_EQ(Player_statistics::headshots_in_row, 3);  // neither counts as a miss
  f.world.Destroy(&flying.gameObject());
  f.Run(1);
  EXPECT_EQ(Player_statistics::headshots_in_row, 0);
}

TEST(ArrowFlight, TurnsAlongItsVelocity) {
  BattleFixture f;
  ArrowControllerD& arrow = f.Arrow({0, 0});
  f.Run(1);
  arrow.rgb->SetGravityScale(1);
  arrow.rgb->SetVelocity({10, 10});
  f.Run(30);
  const Vec2 v = arrow.rgb->velocity();
  EXPECT_NEAR(arrow.rgb->rotation(), engine::math::AngleDeg(v), 2.0f);
  // Shows that gravity has bent the path. Without that the angle would stay at 45 degrees, and the
  // check above would pass even for an arrow that was turned only once.
  EXPECT_LT(v.y, 10);
}

}  // namespace
}  // namespace game
