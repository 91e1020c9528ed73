/*
 * Checks how a drag on the archer's bow becomes force, angle, a drawn string and arrows in the
 * world. Tests aim with RotateAimingBlog, release with LunchArrow, then read the bow, the live
 * arrows and Player_statistics. The bow keeps its aim between calls, so the order is aim,
 * optionally hold with the power timer, then release. The arrow counter and the bow id are static
 * and outlive a test's world, so the code resets them itself.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>

#include "content/templates/arrow_templates.hpp"
#include "content/templates/player_archer.hpp"
#include "game/battle/PlayerAimingBow.hpp"
#include "game/battle/battle_fixture.hpp"
#include "game/gear/CurrentWeapon.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/gear/Player_statistics.hpp"
#include "support/case_name.hpp"

namespace game {
namespace {
using engine::Vec2;

// The player is built in the constructor, so a test body here can no longer influence how the
// archer is created; BowMultiShot builds its own for that reason.
class BowShot : public ::testing::Test {
 protected:
  BowShot() {
    engine::GameObject* player = f.world.Instantiate(
        [](engine::World& w) -> engine::GameObject& {
          return content::BuildPlayerArcher(w, {content::ArrowTemplates(), content::PowerArrowTemplates()});
        });
    bow = player->GetComponent<PlayerAimingBow>();
    f.Run(1);  // Start: the controller initialises the bow
    Player_statistics::ResetStatistics();
  }
  // Counts live components rather than reading the statistics, so arrows made and arrows counted
  // can be compared as two separate results.
  int ArrowsInFlight() { return static_cast<int>(f.world.FindObjectsOfType<ArrowControllerD>().size()); }
  // A drag from `start` pulled back by `pull`, then released.
  void Shoot(Vec2 start, Vec2 pull) {
    // The second argument is an end point, not an offset: start (0, 0) with pull (-4, -1) passes
    // (-4, -1), and the shot goes the opposite way, right and up.
    bow->RotateAimingBlog(start, start + pull);
    bow->LunchArrow();
  }

  fixtures::BattleFixture f;
  PlayerAimingBow* bow = nullptr;
};

// Expected result of one level drag. An arrow count of 0 means the drag was too short to shoot,
// and the force is then not compared.
struct DragCase {
  float length;
  int arrows;
  float force;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the same namespace
// as DragCase; otherwise a failure shows raw bytes.
void PrintTo(const DragCase& c, std::ostream* os) { *os << "drag " << c.length; }

class BowDrag : public BowShot, public ::testing::WithParamInterface<DragCase> {};

// Drag 0.5 gives 142 x 0.25 = 35.5 and drag 6 gives 142 x 36 = 5112. Drag 8 is cut to 6 and gives
// 5112 again, while 0.49 makes no arrow at all.
TEST_P(BowDrag, ForceIs142TimesTheClampedDragSquared) {
  Shoot({0, 0}, {-GetParam().length, 0});
  EXPECT_EQ(ArrowsInFlight(), GetParam().arrows);
  EXPECT_EQ(Player_statistics::arrows_count, GetParam().arrows);
  if (GetParam().arrows == 0) return;
  EXPECT_NEAR(bow->force.Length(), GetParam().force, GetParam().force * 1e-4f);
  // The level shot leaves at |F| / 202; gravity only bends it down.
  f.Run(2);
  // Only x is compared, since gravity changes y alone. For the full drag the expected speed is
  // 5112 / 202, about 25.3.
  auto* arrow = bow->bulletInstance->GetComponent<engine::Rigidbody2D>();
  EXPECT_NEAR(arrow->velocity().x, GetParam().force / 202, GetParam().force / 202 * 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Table, BowDrag,
                         ::testing::Values(DragCase{0.49f, 0, 0}, DragCase{0.5f, 1, 35.5f},
                                           DragCase{6.0f, 1, 5112.0f}, DragCase{8.0f, 1, 5112.0f}),
                         [](const ::testing::TestParamInfo<DragCase>& info) {
                           // 0.49 becomes Drag0_49: test names take no point.
                           std::ostringstream length;
                           // A stream prints 0.49 and 6 in short form; std::to_string would give
                           // 0.490000 and put the extra zeros in the test name.
                           length << info.param.length;
                           std::string name = "Drag" + length.str();
                           for (char& ch : name) ch = ch == '.' ? '_' : ch;
                           return name;
                         });

// The bow's angle and the head's rotation are expected separately because they have different
// limits: 65 up and 60 down for the shot, 25 either way for the head.
struct AngleCase {
  const char* name;
  Vec2 pull;
  float angle;
  float head;
};

void PrintTo(const AngleCase& c, std::ostream* os) { *os << c.name; }

class BowAngle : public BowShot, public ::testing::WithParamInterface<AngleCase> {};

// The aim is opposite to the pull. Pull (-3, -1.5) gives atan(1.5 / 3) = 26.565 degrees, inside
// the shot's range but past the head's limit, so the head stops at 25.
TEST_P(BowAngle, ShotAngleAndHeadAreClamped) {
  bow->RotateAimingBlog({0, 0}, GetParam().pull);
  EXPECT_NEAR(bow->angle, GetParam().angle, 1e-3);
  EXPECT_NEAR(bow->head->transform().rotation(), GetParam().head, 1e-3);
  // The direction has to come from the clamped angle: pulling straight down must give cos 65 =
  // 0.423, not cos 90 = 0.
  EXPECT_NEAR(bow->directionVector.x, std::cos(GetParam().angle * engine::kDeg2Rad), 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Table, BowAngle,
                         ::testing::Values(AngleCase{"StraightDown", {0, -3}, 65, 25},  // aims up
                                           AngleCase{"StraightUp", {0, 3}, -60, -25},   // aims down
                                           AngleCase{"Level", {-3, 0}, 0, 0},
                                           AngleCase{"BackAndDown", {-3, -1.5f}, 26.565f, 25},
                                           AngleCase{"BackAndSlightlyUp", {-3, 0.5f}, -9.4623f, -9.4623f}),
                         [](const auto& info) { return std::string(info.param.name); });

// LunchArrow does not clear the aim, so a second release makes a second arrow with an identical
// force.
TEST_F(BowShot, AReleaseWithNoAimUpdateRepeatsThePreviousShot) {
  Shoot({0, 0}, {-4, -1});
  const Vec2 first = bow->force;
  bow->LunchArrow();  // a tap: began then ended, nothing moved
  EXPECT_EQ(ArrowsInFlight(), 2);
  EXPECT_EQ(bow->force, first);
}

TEST_F(BowShot, TheStringIsDrawnByAQuarterOfTheDragAndRestsAfterTheShot) {
  bow->RotateAimingBlog({0, 0}, {-4, 0});
  // The string's point 1 rests at x = -0.4. A drag of 4 draws it back by 4 / 4 = 1, to -1.4.
  EXPECT_NEAR(bow->bowstring->GetPosition(1).x, -0.4f - 1.0f, 1e-4);
  EXPECT_TRUE(bow->arrow->activeSelf());
  bow->LunchArrow();
  EXPECT_NEAR(bow->bowstring->GetPosition(1).x, -0.4f, 1e-4);
  EXPECT_NEAR(bow->bowstring->GetPosition(1).y, -0.1f, 1e-4);
  // The arrow object on the bow is shown only while the string is drawn; the arrow that flies is a
  // separate instance.
  EXPECT_FALSE(bow->arrow->activeSelf());
}

TEST_F(BowShot, TheGripStaysOnTheDrawingArmsLineAtEveryAngle) {
  for (float pull_y : {-2.0f, -0.5f, 0.0f, 1.0f, 2.5f}) {
    bow->RotateAimingBlog({0, 0}, {-3, pull_y});
    const Vec2 shoulder = bow->R_arm->transform().position().xy();
    const Vec2 grip = bow->bow_point->transform().position().xy();
    // With a direction of length 1, the cross product is the grip's perpendicular distance from
    // the line through the shoulder, so 0.02 is a tolerance in world units.
    const float off_line = engine::Vec2::Cross(bow->directionVector, grip - shoulder);
    EXPECT_NEAR(off_line, 0, 0.02f) << "pull y " << pull_y;
  }
}

// Arrows made and arrows counted differ on purpose: an armed power shot counts as one however many
// arrows it makes, while the triple arrow counts as three.
struct MultiShotCase {
  const char* what;
  int bow_id;
  int arrow_kind;
  float hold_seconds;
  int arrows_made;
  int arrows_counted;
  bool power_armed;
};

void PrintTo(const MultiShotCase& c, std::ostream* os) { *os << c.what; }

using testsupport::NameFromWords;

class BowMultiShot : public ::testing::TestWithParam<MultiShotCase> {};

TEST_P(BowMultiShot, ArrowsMadeAndCountedByBowAndArrowKind) {
  const MultiShotCase& c = GetParam();
  // Set before the player is built and its first frame runs. The id is static, so the last line of
  // the test puts it back to 0 for later tests.
  PlayerInventory::current_bow_id = c.bow_id;
  fixtures::BattleFixture f;
  auto& selection = f.world.CreateObject("CurrentWeapon").AddComponent<CurrentWeapon>();
  engine::GameObject* player = f.world.Instantiate([](engine::World& w) -> engine::GameObject& {
    return content::BuildPlayerArcher(w, {content::ArrowTemplates(), content::PowerArrowTemplates()});
  });
  auto* bow = player->GetComponent<PlayerAimingBow>();
  f.Run(1);
  selection.current_weapon_id = c.arrow_kind;  // the battle starts on the ordinary arrow
  Player_statistics::ResetStatistics();
  bow->RotateAimingBlog({0, 0}, {-4, -1});
  // Holding the drawn bow: the timer runs once a frame.
  for (int i = 0; i < static_cast<int>(c.hold_seconds * 60); ++i) {
    // Two seconds make 120 calls, enough to arm the shot, and one second makes 60, which is not.
    // The draw itself is not repeated while holding.
    bow->PowerArrorTimer();
    f.Run(1);
  }
  EXPECT_EQ(bow->power_arrow_activated, c.power_armed) << c.what;
  bow->LunchArrow();
  EXPECT_EQ(static_cast<int>(f.world.FindObjectsOfType<ArrowControllerD>().size()), c.arrows_made) << c.what;
  EXPECT_EQ(Player_statistics::arrows_count, c.arrows_counted) << c.what;
  // Releasing leaves the power shot off whether or not it was armed, so the next shot has to be
  // held again.
  EXPECT_FALSE(bow->power_arrow_activated);
  PlayerInventory::current_bow_id = 0;
}

// Arming needs three things together: a bow other than 0, the ordinary arrow kind 0, and a long
// enough hold. The last three rows each take one of them away.
INSTANTIATE_TEST_SUITE_P(
    Table, BowMultiShot,
    ::testing::Values(MultiShotCase{"the triple arrow", 0, 5, 0, 3, 3, false},
                      MultiShotCase{"bow 5 armed fires five, counts one", 5, 0, 2.0f, 5, 1, true},
                      MultiShotCase{"bow 1 armed fires a fan of three", 1, 0, 2.0f, 3, 1, true},
                      MultiShotCase{"bow 4 armed fires one", 4, 0, 2.0f, 1, 1, true},
                      MultiShotCase{"held too briefly to arm", 5, 0, 1.0f, 1, 1, false},
                      MultiShotCase{"no power shot with a special arrow chosen", 5, 1, 2.0f, 1, 1, false},
                      MultiShotCase{"the basic bow has no power shot", 0, 0, 3.0f, 1, 1, false}),
    [](const ::testing::TestParamInfo<MultiShotCase>& info) { return NameFromWords(info.param.what); });

}  // namespace
}  // namespace game
