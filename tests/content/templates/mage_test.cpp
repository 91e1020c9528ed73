/*
 * Checks how mage enemies behave in a running world: shields against arrows, fireball arcs,
 * teleports, freezing, death and the battle report. The fixture loads an empty scene and adds a
 * level controller and a bare player object. A test then spawns mages from the templates, calls
 * their actions directly, steps whole frames and reads the resulting state. The seeded generator
 * and the fixed frame length keep the timings repeatable. The last test uses the real level
 * instead, to follow a reflected arrow back to the player.
 */
#include "content/templates/mage.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/enemy_waves_report.hpp"
#include "content/game_content.hpp"
#include "content/scenes/level_fixture.hpp"
#include "content/templates/arrow_templates.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/render_system.hpp"
#include "game/battle/E_ArrowDetector.hpp"
#include "game/battle/E_dead.hpp"
#include "game/battle/E_hp.hpp"
#include "game/battle/PlayerHPD.hpp"
#include "game/enemies/E_EnergyShield.hpp"
#include "game/enemies/E_mageAttack.hpp"
#include "game/enemies/FireballController.hpp"
#include "game/enemies/SpawnPosition.hpp"
#include "game/gear/CurrentWeapon.hpp"
#include "game/state/GlobalVariables.hpp"
#include "game/state/SingleGameController_1.hpp"
#include "support/frame_time.hpp"
#include "support/temp_prefs.hpp"
#include "support/step_frames.hpp"

namespace content {
namespace {
using engine::Vec2;
// In units per second. The waiting times in the shield tests are worked out from it, so a slower
// arrow needs longer waits.
constexpr float kArrowSpeed = 25.0f;

// The mage templates on an empty field, with the player's archer stood in for by its position.
class MageField : public ::testing::Test {
 protected:
  // The generator is seeded before anything is spawned, so random choices repeat from run to run.
  // Install comes before the scene is registered and loaded, and the controller has its player
  // before a test can spawn a mage.
  void SetUp() override {
    engine::Random::Seed(3);
    game::GlobalVariables::tutorial_is_completed = true;
    world.System<engine::RenderSystem>().SetScreenSize({1920, 1080});
    Install(world);
    world.scenes().Register("field", [](engine::World&) {});
    ASSERT_TRUE(world.LoadSceneNow("field"));
    world.System<engine::PhysicsWorld>();
    engine::GameObject& level = world.CreateObject("level");
    controller = &level.AddComponent<game::SingleGameController_1>();
    level.AddComponent<game::CurrentWeapon>().freezing_duration = 4;
    engine::GameObject& player = world.CreateObject("player");
    // The height -9.74 is repeated in the arc test, which needs a mage exactly level with the
    // player; change both together.
    player.transform().SetPosition({-14.5f, -9.74f, 0});
    controller->player = &player;
    // The aspect ratio matches the 1920 by 1080 screen set above.
    game::SpawnPosition::Init(16.0f / 9.0f);
  }
  // The flag is static and outlives the world, so it would leak into later tests in the same
  // process if it were left set.
  void TearDown() override { game::GlobalVariables::tutorial_is_completed = false; }

  // Runs one frame before returning, so tests act on a mage that has already been through its
  // first update. The template must carry E_mageAttack, because the component pointer is
  // dereferenced directly. The world owns the mage, and the reference is good only while that
  // object lives.
  game::E_mageAttack& Mage(const engine::ObjectTemplate& kind, Vec2 at = {10, 0}) {
    engine::GameObject* mage = world.Instantiate(kind, {at, 0}, 0);
    world.Tick(kFrame);
    return *mage->GetComponent<game::E_mageAttack>();
  }
  // One of the player's ordinary arrows, leaving along +x, straight or falling.
  engine::GameObject& Arrow(Vec2 at, bool falls = false) {
    engine::GameObject& arrow = *world.Instantiate(ArrowTemplates()[0], {at, 0}, 0);
    auto* body = arrow.GetComponent<engine::Rigidbody2D>();
    // Without gravity the arrow keeps its starting height, so where it meets the shield depends on
    // x alone.
    body->SetGravityScale(falls ? 1 : 0);
    body->SetVelocity({kArrowSpeed, 0});
    return arrow;
  }
  // Counts 60 frames to the second, which fits a kFrame of a sixtieth. Adding 0.5 before the cast
  // rounds to the nearest frame, so 0.7 s gives 42 frames even if the float product lands just
  // under 42.
  void Seconds(float s) {
    testsupport::StepFrames(world, static_cast<int>(s * 60 + 0.5f), kFrame);
  }
  // Balls already marked for destruction can still be found in the world, so they are left out of
  // the count.
  int Fireballs() {
    int n = 0;
    for (auto* ball : world.FindObjectsOfType<game::FireballController>())
      n += ball->gameObject().isDestroying() ? 0 : 1;
    return n;
  }

  // Members are built in this order and destroyed in reverse, so the temporary preferences exist
  // before the world does and outlast it.
  testsupport::TempPrefs prefs;
  engine::World world;
  game::SingleGameController_1* controller = nullptr;
  MageTemplates mages = BuildMageTemplates();
};

struct ShieldCase {
  std::string name;
  // A pointer to member lets the static case table name a template before any MageTemplates object
  // exists; the test applies it to the fixture's own set.
  engine::ObjectTemplate MageTemplates::*kind;
  bool reflects;
  bool down_after_one_hit;
  bool falls = false;  // a real arrow's drop, seen from farther off
};
// GoogleTest finds this overload by argument lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const ShieldCase& c, std::ostream* os) {
  *os << c.name;
}

// WithParamInterface adds only the parameter, since MageField already derives from testing::Test.
class MageShield : public MageField, public ::testing::WithParamInterface<ShieldCase> {};

// The arrow is seen coming by the detector, the shield rises in time and takes it: a plain
// shield destroys it and takes one hit, a reflecting one sends it back at the same speed as an
// enemy arrow; either way the mage lives.
TEST_P(MageShield, RaisedAgainstAThreateningArrowStopsIt) {
  const ShieldCase& c = GetParam();
  game::E_mageAttack& mage = Mage(mages.*c.kind);
  game::E_EnergyShield& shield = *mage.e_energy_shield;
  // A Ref is held rather than a plain pointer because a plain shield destroys the arrow, and the
  // test must be able to ask whether it still exists.
  engine::Ref<engine::GameObject> arrow(c.falls ? &Arrow({-2, 6}, true) : &Arrow({1, 4}));
  // The mage stands at x = 10. From x = 1 the arrow needs 9 / 25 = 0.36 s to reach it, and from x
  // = -2 it needs 12 / 25 = 0.48 s, so both waits leave time for the hit to be handled.
  Seconds(c.falls ? 0.7f : 0.5f);
  EXPECT_FALSE(mage.hp->isDead);
  if (c.reflects) {
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->tag, "e_arrow");
    const Vec2 v = arrow->GetComponent<engine::Rigidbody2D>()->velocity();
    EXPECT_NEAR(v.x, -kArrowSpeed, 1e-3f);
    EXPECT_NEAR(v.y, 0, 1e-3f);
  } else {
    EXPECT_FALSE(arrow);
  }
  if (c.down_after_one_hit) {
    EXPECT_FALSE(shield.is_active);
    EXPECT_FALSE(shield.shield_coll->enabled());
  } else {
    EXPECT_TRUE(shield.is_active);
    EXPECT_EQ(shield.current_hp, shield.hp - 1);
  }
  // Despite its name, this flag is true while the shield is ready: it is false after use here, and
  // stays true for the frozen mage that never raised its shield.
  EXPECT_FALSE(mage.shield_is_reload);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, MageShield,
    ::testing::Values(
        ShieldCase{"plain_shield_destroys", &MageTemplates::mage_wist_shield, false, false},
        ShieldCase{"reflecting_shield_turns_back", &MageTemplates::ice_mage, true, true},
        ShieldCase{"falling_arrow_destroyed", &MageTemplates::mage_wist_shield, false, false,
                   true}),
    [](const auto& info) { return info.param.name; });

TEST_F(MageField, TheMagesOwnFireballsPassThroughItsShield) {
  game::E_mageAttack& mage = Mage(mages.mage_wist_shield);
  // Cast from the middle of the bubble, so the ball surely touches it on the way out.
  mage.fireball_spawn_point = &mage.e_energy_shield->gameObject();
  // The shield must be fully active before the attack, or the ball could leave without ever
  // meeting it.
  mage.UseShield();
  Seconds(0.2f);
  ASSERT_TRUE(mage.e_energy_shield->is_active);
  mage.Attack();
  Seconds(0.3f);
  // A count of one shows both that the ball was thrown and that the shield did not destroy it.
  EXPECT_EQ(Fireballs(), 1);
  EXPECT_EQ(mage.e_energy_shield->current_hp, mage.e_energy_shield->hp);
}

// Level with the player a mage throws 20 to 40 degrees above the horizontal, one push giving the
// solved speed; a two-fireball mage lobs its second ball higher.
TEST_F(MageField, ThrowsOnTheSolvedArcAndAPairLobsTheSecondBallHigher) {
  game::E_mageAttack& plain = Mage(mages.mage, {10, -9.74f});
  for (int i = 0; i < 50; ++i) {
    plain.FindAngleAndPower();
    // Angle and power are both negative for a throw up and to the left: a push of -20 along a
    // direction turned by -30 degrees gives about (-17.3, 10).
    EXPECT_GE(plain.angle, -40.0f);
    EXPECT_LE(plain.angle, -20.0f);
    EXPECT_LT(plain.power, 0);
  }
  game::E_mageAttack& pair = Mage(mages.mage_two_fireballs, {12, 0});
  pair.FindAngleAndPower();
  pair.LaunchingArrow();
  world.Tick(kFrame);
  std::vector<Vec2> launched;
  // Only the pair has launched so far, as the plain mage merely solved its angles, so exactly two
  // balls are expected.
  for (auto* ball : world.FindObjectsOfType<game::FireballController>()) {
    launched.push_back(ball->gameObject().GetComponent<engine::Rigidbody2D>()->velocity());
  }
  ASSERT_EQ(launched.size(), 2u);
  // The search order is not relied on; the balls are told apart by their upward speed.
  const Vec2 low = launched[0].y < launched[1].y ? launched[0] : launched[1];
  const Vec2 high = launched[0].y < launched[1].y ? launched[1] : launched[0];
  EXPECT_NEAR(low.Length(), std::fabs(pair.power), 0.25f);  // one fixed step of gravity at most
  EXPECT_NEAR(high.x, low.x, 1e-3f);
  // The extra lift is purely vertical, about 4.44 units per second, which is why the x speeds must
  // agree.
  EXPECT_NEAR(high.y - low.y, 400.0f / 90.0f, 1e-2f);
}

struct TeleportCase {
  std::string name;
  float y;
  float min_y_pos;  // the lower bound the last spawn left behind
};
void PrintTo(const TeleportCase& c, std::ostream* os) {
  *os << c.name;
}

class MageTeleport : public MageField, public ::testing::WithParamInterface<TeleportCase> {};

TEST_P(MageTeleport, JumpsAtLeastSixUnitsAndTakesItsDetectorAlong) {
  const TeleportCase& c = GetParam();
  game::E_mageAttack& mage = Mage(mages.mage_teleport, {10, c.y});
  for (int jump = 0; jump < 5; ++jump) {
    // This bound is static and shared, so it is set again before each jump to keep the case's
    // condition in force.
    game::SpawnPosition::min_y_pos = c.min_y_pos;
    const Vec2 before = mage.transform().position().xy();
    // Cleared by hand so that each jump starts from the same state, whatever the mage's own rhythm
    // did during the last wait.
    mage.is_attacking = false;
    mage.UseTeleport();
    Seconds(0.2f);
    const Vec2 after = mage.transform().position().xy();
    EXPECT_EQ(after.x, before.x);
    EXPECT_GE(std::fabs(after.y - before.y), 6.0f - 1e-4f)
        << "from " << before.y << " to " << after.y;
    EXPECT_GE(after.y, -12.0f);
    EXPECT_LE(after.y, 6.0f);
    // The detector must end up 0.2 above the mage: after a landing at -6 its start height is -5.8.
    EXPECT_NEAR(mage.arrow_detector->start_pos.y, after.y + 3.0f - 2.8f, 1e-4f);
    EXPECT_FALSE(mage.teleport_is_reload);
    // Readies the teleport at once, so the next round need not wait out the reload.
    mage.ReloadTeleport();
  }
}

// The starting heights limit where the first jump can go. From 0.5, six units up would be 6.5,
// over the top of 6, so it must land at -5.5 or lower, which is below the -5 held in min_y_pos.
// Later jumps start wherever the previous one ended.
INSTANTIATE_TEST_SUITE_P(Heights, MageTeleport,
                         ::testing::Values(TeleportCase{"low", -5, -5},
                                           TeleportCase{"level", 0, -5},
                                           TeleportCase{"just_above_level", 0.5f, -5},
                                           TeleportCase{"high_after_a_pair_spawn", 3, -5},
                                           TeleportCase{"top_after_a_first_spawn", 6, -12}),
                         [](const auto& info) { return info.param.name; });

TEST_F(MageField, AMageKilledWithItsShieldUpDropsTheShieldAndTheStaff) {
  game::E_mageAttack& mage = Mage(mages.mage_wist_shield);
  mage.UseShield();
  Seconds(0.2f);
  ASSERT_TRUE(mage.e_energy_shield->is_active);
  // The staff is detached and later destroyed apart from the mage, so after the long wait only
  // this Ref may be asked about it, not staff_rgb.
  engine::Ref<engine::GameObject> staff(&mage.staff_rgb->gameObject());
  mage.hp->e_dead->Dead();
  Seconds(0.5f);
  EXPECT_FALSE(mage.e_energy_shield->is_active);
  EXPECT_FALSE(mage.e_energy_shield->shield_coll->enabled());
  EXPECT_EQ(mage.e_energy_shield->transform().localScale().x, 0);
  ASSERT_TRUE(staff);
  // Having no parent and a dynamic body, the staff moves under physics instead of following the
  // mage.
  EXPECT_EQ(staff->transform().parent(), nullptr);
  EXPECT_EQ(mage.staff_rgb->bodyType(), engine::BodyType::kDynamic);
  Seconds(6);
  EXPECT_FALSE(staff);
  EXPECT_EQ(Fireballs(), 0);
}

// Frozen, a mage neither shields, teleports nor throws; its rhythm waits out the ice and it
// attacks again after the thaw.
TEST_F(MageField, AFrozenMageDoesNothingUntilItThaws) {
  game::E_mageAttack& shielded = Mage(mages.mage_wist_shield, {8, 0});
  game::E_mageAttack& teleporting = Mage(mages.mage_teleport, {14, 0});
  for (game::E_mageAttack* mage : {&shielded, &teleporting}) mage->hp->InstantlyFreezeEnemy();
  shielded.UseShield();
  teleporting.UseTeleport();
  shielded.Attack();
  // Still inside the 4 s freeze set by freezing_duration in SetUp.
  Seconds(3.5f);
  EXPECT_FALSE(shielded.e_energy_shield->isRaised());
  EXPECT_TRUE(shielded.shield_is_reload);
  EXPECT_EQ(teleporting.transform().position().y, 0);
  EXPECT_EQ(Fireballs(), 0);
  // The total is 3.5 + 6 = 9.5 s, just past the latest first attack at 4 + 5 = 9 s.
  Seconds(6);  // thawed at 4 s, and the longest wait between attacks is 5 s
  EXPECT_FALSE(shielded.hp->isFrozen());
  EXPECT_GE(Fireballs(), 1);
}

TEST_F(MageField, TheReportTellsTheKindAndWhetherTheShieldIsUp) {
  game::E_mageAttack& shielded = Mage(mages.mage_wist_shield, {8, 0});
  Mage(mages.mage, {14, 0});
  shielded.UseShield();
  Seconds(0.2f);
  nlohmann::json battle;
  AddEnemyWavesReport(world, battle);
  ASSERT_EQ(battle["enemies"].size(), 2u);
  for (const auto& enemy : battle["enemies"]) {
    // Only the shielded mage raises a shield, so one flag derived from the name serves for both
    // fields, whatever order the report lists the enemies in.
    const bool with_shield = enemy["name"] == "mage_wist_shield";
    EXPECT_EQ(enemy["kind"], "mage");
    EXPECT_EQ(enemy["with_shield"], with_shield);
    EXPECT_EQ(enemy["shield_up"], with_shield);
  }
}

TEST_F(MageField, ThePlayersDeathStopsTheAttacksAndAnAttackUnderWayThrowsNothing) {
  game::E_mageAttack& mage = Mage(mages.mage);
  controller->isPlayerDead = true;
  mage.Attack();
  // Longer than the 5 s maximum between attacks, so a rhythm that was still running would have
  // thrown by now.
  Seconds(8);
  EXPECT_EQ(Fireballs(), 0);
  EXPECT_FALSE(mage.IsInvoking("PlayAttackAnim"));
}

class ReflectedArrow : public leveltest::LevelTest {};

// In the real battle: an arrow shot past the player at an ice mage comes back and wounds the
// player, the shield having turned it into an enemy arrow.
TEST_F(ReflectedArrow, FliesBackAndHurtsThePlayer) {
  OpenBattle();
  auto* player = world.FindObjectOfType<game::PlayerHPD>();
  ASSERT_NE(player, nullptr);
  const float chest = player->transform().position().y + 2.4f;
  // The arrow passes 4 units above the mage's origin, the same offset as the straight shot in the
  // shield tests.
  world.Instantiate(BuildMageTemplates().ice_mage, {-2, chest - 4, 0}, 0);
  Frames(1);
  engine::GameObject& arrow = *world.Instantiate(ArrowTemplates()[0], {-12, chest, 0}, 0);
  auto* body = arrow.GetComponent<engine::Rigidbody2D>();
  body->SetGravityScale(0);
  body->SetVelocity({kArrowSpeed, 0});
  // The arrow takes 10 / 25 = 0.4 s to reach x = -2, which leaves 0.6 s, or 15 units, for the way
  // back.
  Seconds(1.0f);
  EXPECT_LT(player->hp, player->max_hp);
}

}  // namespace
}  // namespace content
