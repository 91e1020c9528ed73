// Two fingers on one screen: each player aims from their own half with the finger that began
// there, shots leave as mirror images, and each projectile turns harmful on its own.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/scenes/duel_fixture.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace dueltest {
namespace {
using engine::Vec2;

// One finger event in world units. Feed converts the point to screen coordinates, so the tables
// can be written in the scene's own positions.
struct Touch {
  enum Phase { kDown, kMove, kUp, kCancel } phase;
  int finger;
  Vec2 at;  // world point
};
Touch Down(int finger, Vec2 at) { return {Touch::kDown, finger, at}; }
Touch Move(int finger, Vec2 at) { return {Touch::kMove, finger, at}; }
Touch Up(int finger, Vec2 at) { return {Touch::kUp, finger, at}; }
Touch Cancel(int finger, Vec2 at) { return {Touch::kCancel, finger, at}; }

// Drives the duel through the input system instead of calling the controllers, so the assignment
// of fingers to halves is tested as well.
class DuelFingers : public DuelTest {
 protected:
  // One frame's touches, then the frame.
  void Feed(const std::vector<Touch>& touches) {
    for (const Touch& t : touches) {
      // Converted at the moment of feeding, because the camera that does it exists only after
      // OpenDuel has loaded the scene.
      const Vec2 at = Screen(t.at);
      switch (t.phase) {
        case Touch::kDown: input().PushFingerDown(t.finger, at); break;
        case Touch::kMove: input().PushFingerMove(t.finger, at); break;
        case Touch::kUp: input().PushFingerUp(t.finger, at); break;
        case Touch::kCancel: input().PushFingerCancel(t.finger, at); break;
      }
    }
    // The frame runs after the whole batch, so touches in one list arrive together and two lists
    // are two separate frames.
    Frames(1);
  }
  // Arrows flying left (shot by the right player) and right (by the left one).
  std::array<int, 2> ArrowsByDirection() {
    std::array<int, 2> count{};
    for (auto* arrow : Arrows()) {
      // An arrow with no body, or with no horizontal speed, is counted on neither side.
      const auto* body = arrow->gameObject().GetComponent<engine::Rigidbody2D>();
      if (body && body->velocity().x < 0) ++count[1];
      if (body && body->velocity().x > 0) ++count[0];
    }
    return count;
  }
};

TEST_F(DuelFingers, TwoFingersAtOnceShootMirrorImages) {
  OpenDuel();
  // Each pulls 3 units away from the centre and 3 down: a shot at 45 degrees up and inwards.
  Feed({Down(0, {-5, 0}), Down(1, {5, 0})});
  // The pull is made in two moves over two frames; the checks below depend on where it ends, at 3
  // units out and 3 down from the start.
  Feed({Move(0, {-6.5f, -1.5f}), Move(1, {6.5f, -1.5f})});
  Feed({Move(0, {-8, -3}), Move(1, {8, -3})});
  auto* left_bow = player(1).GetComponent<game::PlayerAimingBow_TwoPlayer>();
  auto* right_bow = player(2).GetComponent<game::PlayerAimingBow_TwoPlayer>();
  // Power is 142 per unit of pull: the pull (3, -3) is sqrt(18), about 4.24 units long, which
  // gives about 602. The direction is the reversed pull at unit length, (-0.7071, 0.7071). Both
  // are read before the fingers lift, while the aim is still held.
  EXPECT_NEAR(right_bow->power, 142 * std::sqrt(18.0f), 0.5f);
  EXPECT_FLOAT_EQ(left_bow->power, right_bow->power);
  EXPECT_NEAR(right_bow->directionVector.x, -0.7071f, 1e-3f);
  EXPECT_NEAR(right_bow->directionVector.y, 0.7071f, 1e-3f);
  Feed({Up(0, {-8, -3}), Up(1, {8, -3})});
  Frames(2);

  // The order of the two arrows does not matter, since every comparison below holds with a and b
  // swapped.
  const std::vector<game::ArrowControllerD*> arrows = Arrows();
  ASSERT_EQ(arrows.size(), 2u);
  const Vec2 a = arrows[0]->gameObject().GetComponent<engine::Rigidbody2D>()->velocity();
  const Vec2 b = arrows[1]->gameObject().GetComponent<engine::Rigidbody2D>()->velocity();
  // Without this check two arrows standing still would pass as mirror images.
  EXPECT_GT(std::fabs(a.x), 1.0f);
  EXPECT_NEAR(a.x, -b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_GT(a.y, 0);
  EXPECT_NEAR(arrows[0]->transform().position().x, -arrows[1]->transform().position().x, 1e-3f);
}

struct FingerCase {
  const char* name;
  // The outer list is a sequence of frames, the inner one the touches fed within a single frame.
  std::vector<std::vector<Touch>> frames;
  std::array<int, 2> arrows;  // flying right (left player's), flying left (right player's)
};
void PrintTo(const FingerCase& c, std::ostream* os) { *os << c.name; }

class DuelFingerCases : public DuelFingers, public ::testing::WithParamInterface<FingerCase> {};

TEST_P(DuelFingerCases, OnlyTheFingerThatBeganOnAHalfShootsForIt) {
  OpenDuel();
  for (const auto& frame : GetParam().frames) Feed(frame);
  Frames(2);
  EXPECT_EQ(ArrowsByDirection(), GetParam().arrows);
  // Whatever the fingers did, the left player must not be left holding a drawn bow.
  EXPECT_FALSE(controller(1).isAiming);
}

// A shot needs its finger to begin and end on the same half and to pull away from the centre. In
// the third case the right player's bow stays drawn because finger 1 never lifts; the fourth case
// adds that lift and gets its one arrow.
INSTANTIATE_TEST_SUITE_P(
    Table, DuelFingerCases,
    ::testing::Values(
        FingerCase{"APullReleasedOnItsHalfShoots",
                   {{Down(0, {-5, 0})}, {Move(0, {-8, -3})}, {Up(0, {-8, -3})}},
                   {1, 0}},
        FingerCase{"AFingerDrawnOnTheLeftAndLiftedOnTheRightShootsForNobody",
                   {{Down(0, {-5, 0})}, {Move(0, {-8, -3})}, {Move(0, {6, -3})}, {Up(0, {9, -3})}},
                   {0, 0}},
        FingerCase{"ALiftOnTheOtherHalfLeavesTheOtherPlayersDrawnShotToItsOwnFinger",
                   {{Down(1, {5, 0})},
                    {Move(1, {8, -3})},
                    {Down(0, {-5, 0})},
                    {Move(0, {-8, -3})},
                    {Move(0, {7, -3})},
                    {Up(0, {7, -3})}},
                   {0, 0}},
        FingerCase{"TheOwnFingerStillLoosesTheDrawnShotAfterward",
                   {{Down(1, {5, 0})},
                    {Move(1, {8, -3})},
                    {Down(0, {-5, 0})},
                    {Move(0, {7, -3})},
                    {Up(0, {7, -3})},
                    {Up(1, {8, -3})}},
                   {0, 1}},
        FingerCase{"ACancelledTouchEndsTheAimWithoutAShot",
                   {{Down(0, {-5, 0})}, {Move(0, {-8, -3})}, {Cancel(0, {-8, -3})}},
                   {0, 0}},
        FingerCase{"AFingerMovedTowardsTheCentreDoesNotAim",
                   {{Down(0, {-5, 0})}, {Move(0, {-2, -3})}, {Up(0, {-2, -3})}},
                   {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

struct LoweredCase {
  const char* name;
  std::vector<std::vector<Touch>> frames;  // after a full pull of finger 0 on the left
};
void PrintTo(const LoweredCase& c, std::ostream* os) { *os << c.name; }

class DuelLoweredBow : public DuelFingers, public ::testing::WithParamInterface<LoweredCase> {};

// The archer does not stand at full draw with the arrow nocked after a pull that shot nothing.
TEST_P(DuelLoweredBow, APullThatShootsNothingLowersTheBow) {
  OpenDuel();
  Feed({Down(0, {-5, 0})});
  Feed({Move(0, {-8, -3})});
  const auto& bow = *player(1).GetComponent<game::PlayerAimingBow_TwoPlayer>();
  ASSERT_TRUE(bow.arrow->activeSelf());
  for (const auto& frame : GetParam().frames) Feed(frame);
  Frames(2);
  EXPECT_TRUE(Arrows().empty());
  EXPECT_FALSE(bow.arrow->activeSelf());
  EXPECT_FLOAT_EQ(bow.power, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DuelLoweredBow,
    ::testing::Values(LoweredCase{"GivenUpBackTowardsTheCentre", {{Move(0, {-3, -3})}, {Up(0, {-3, -3})}}},
                      LoweredCase{"Cancelled", {{Cancel(0, {-8, -3})}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A pause gives up both pulls. Fingers lifted while it lasts are forgotten: the tap on Resume
// looses nothing, and each player's next touch aims as ever.
TEST_F(DuelFingers, APauseGivesUpThePullsAndTheFingersLiftedDuringItAreForgotten) {
  OpenDuel();
  Feed({Down(0, {-5, 0}), Down(1, {5, 0})});
  Feed({Move(0, {-8, -3}), Move(1, {8, -3})});
  auto& pause = *game::PauseGame::instance;
  pause.Pause();
  Frames(1);
  for (int number : {1, 2}) {
    EXPECT_FALSE(player(number).GetComponent<game::PlayerAimingBow_TwoPlayer>()->arrow->activeSelf()) << number;
  }
  Feed({Up(0, {-8, -3}), Up(1, {8, -3})});
  Feed({Down(0, {-5, 0})});  // the finger that taps Resume
  pause.Pause();
  Feed({Up(0, {-5, 0})});
  Frames(2);
  EXPECT_EQ(ArrowsByDirection(), (std::array<int, 2>{0, 0}));

  Feed({Down(2, {5, 0})});
  Feed({Move(2, {8, -3})});
  Feed({Up(2, {8, -3})});
  Feed({Down(3, {-5, 0})});
  Feed({Move(3, {-8, -3})});
  Feed({Up(3, {-8, -3})});
  Frames(2);
  EXPECT_EQ(ArrowsByDirection(), (std::array<int, 2>{1, 1}));
}

// The delay is pinned between frame counts: an arrow is still "Arrow" 8 frames after its shot and
// must be "e_arrow" after 11.
TEST_F(DuelFingers, EachArrowTurnsHarmfulOnItsOwnTimer) {
  OpenDuel();
  auto& shooter = controller(1);
  // Calls the controller directly, so the shot does not depend on the touch system and falls on an
  // exact frame.
  const auto shoot = [&] {
    shooter.TouchStart();
    shooter.TouchMove({-5, 0}, {-8, -1});
    shooter.TouchEnd();
  };
  shoot();
  Frames(1);
  const engine::Ref<engine::GameObject> first = &Arrows().back()->gameObject();
  Seconds(0.1f);
  shoot();
  Frames(1);
  engine::Ref<engine::GameObject> second;
  for (auto* arrow : Arrows()) {
    if (&arrow->gameObject() != first.get()) second = &arrow->gameObject();
  }
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->tag, "Arrow");
  // Four more frames bring the first arrow to 12 frames, about 0.2 s, and the second to 5, about
  // 0.08 s. One shared timer would turn the wrong arrow or restart the wait.
  Seconds(0.07f);
  // The second shot has not taken the first one's turn.
  EXPECT_EQ(first->tag, "e_arrow");
  EXPECT_EQ(second->tag, "Arrow");
  Seconds(0.1f);
  EXPECT_EQ(second->tag, "e_arrow");

  // An arrow gone before its time is left alone.
  shoot();
  Frames(1);
  for (auto* arrow : Arrows()) {
    // The two earlier arrows are already tagged "e_arrow", so the tag picks out just the new one.
    if (arrow->gameObject().CompareTag("Arrow")) world.Destroy(&arrow->gameObject());
  }
  // Runs past the moment the timer would have fired. There is nothing to compare; the timer simply
  // has to cope with its arrow being gone.
  Seconds(0.3f);
}

TEST_F(DuelFingers, NoTouchesAreTakenOnceTheDuelIsOver) {
  OpenDuel();
  // Set directly, so the players are alive and able to shoot and the flag alone has to stop the
  // touches.
  spawner().is_game_over = true;
  Feed({Down(0, {-5, 0})});
  Feed({Move(0, {-8, -3})});
  Feed({Up(0, {-8, -3})});
  Frames(2);
  EXPECT_TRUE(Arrows().empty());
}

}  // namespace
}  // namespace dueltest
