/*
 * Checks the easing curves against a table of values, then plays tweens in a World and reads back
 * the result. The table is expanded into one named test per row. The other tests start tweens on
 * an object, advance the world with RunFrames and look at the transform or at variables captured
 * by the callbacks. The frame counts fit frames of 1/60 s, so 30 frames are half a second.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/recorder.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

// The result becomes part of a test name, so it must stay free of spaces and punctuation. The
// switch has no default; a value without a case falls through to "Unknown".
const char* EaseName(Ease e) {
  switch (e) {
    case Ease::kLinear: return "Linear";
    case Ease::kOutBounce: return "OutBounce";
    case Ease::kInBounce: return "InBounce";
    case Ease::kInBack: return "InBack";
    case Ease::kOutBack: return "OutBack";
  }
  return "Unknown";
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EaseCase. Without it a failing row would print as raw bytes.
void PrintTo(const EaseCase& c, std::ostream* os) { *os << EaseName(c.ease) << " at " << c.t; }

// Test names take only letters, digits and underscores: 0.25 becomes 0_25.
std::string CaseName(const ::testing::TestParamInfo<EaseCase>& info) {
  // The stream gives the short form of the float: 0.2f prints as 0.2, so the row becomes
  // OutBounce_at_0_2. Names must be unique within the suite, so two rows may not share both ease
  // and t.
  std::ostringstream t;
  t << info.param.t;
  std::string name = std::string(EaseName(info.param.ease)) + "_at_";
  for (const char ch : t.str()) {
    if (ch == '-') name += "minus";
    else name += ch == '.' ? '_' : ch;
  }
  return name;
}

class EasingCurves : public ::testing::TestWithParam<EaseCase> {};

// Values of the standard Penner curves worked out by hand.
TEST_P(EasingCurves, MatchTheStandardCurves) {
  EXPECT_NEAR(Evaluate(GetParam().ease, GetParam().t), GetParam().expected, 1e-4);
}

// The In rows follow from the Out rows by In(t) = 1 - Out(1 - t): OutBounce at 0.2 is 7.5625 *
// 0.04 = 0.3025, so InBounce at 0.8 is 0.6975. The Back curves leave the 0 to 1 range on purpose.
INSTANTIATE_TEST_SUITE_P(
    Table, EasingCurves,
    ::testing::Values(EaseCase{Ease::kLinear, 0, 0}, EaseCase{Ease::kLinear, 0.25f, 0.25f},
                      EaseCase{Ease::kLinear, 1, 1}, EaseCase{Ease::kOutBounce, 0, 0},
                      EaseCase{Ease::kOutBounce, 0.2f, 0.3025f}, EaseCase{Ease::kOutBounce, 0.5f, 0.765625f},
                      EaseCase{Ease::kOutBounce, 1, 1}, EaseCase{Ease::kInBounce, 0.5f, 0.234375f},
                      EaseCase{Ease::kInBounce, 0.8f, 0.6975f}, EaseCase{Ease::kInBounce, 1, 1},
                      EaseCase{Ease::kInBack, 0.5f, -0.0876975f}, EaseCase{Ease::kInBack, 1, 1},
                      EaseCase{Ease::kOutBack, 0.5f, 1.0876975f}, EaseCase{Ease::kOutBack, 0, 0},
                      EaseCase{Ease::kOutBack, 1, 1}),
    CaseName);

TEST(Tweens, MoveEndsExactlyOnTargetAndCallsBackOnce) {
  World world;
  GameObject& o = world.CreateObject("o");
  o.transform().SetPosition({1, 1, 0});
  int done = 0;
  world.tweens().Move(o, {5, -3, 0}, 0.5f).SetEase(Ease::kOutBack).OnComplete([&] { ++done; });
  fixtures::RunFrames(world, 15);
  EXPECT_GT(o.transform().position().x, 1);
  // Not a less-than check, because OutBack overshoots: halfway, x is about 1 + 4 * 1.0877 = 5.35,
  // already past the target.
  EXPECT_NE(o.transform().position().x, 5);
  fixtures::RunFrames(world, 30);
  EXPECT_EQ(o.transform().position(), (Vec3{5, -3, 0}));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(world.tweens().ActiveCount(), 0u);
}

TEST(Tweens, DelayAndStartValueTakenWhenTheDelayEnds) {
  World world;
  GameObject& o = world.CreateObject("o");
  world.tweens().Scale(o, {2, 2, 1}, 0.2f).SetDelay(0.5f);
  fixtures::RunFrames(world, 6);
  o.transform().SetLocalScale({0, 0, 1});  // changed during the delay: the tween starts from here
  // 29 frames in all, about 0.483 s, so the 0.5 s delay has not quite ended.
  fixtures::RunFrames(world, 23);
  EXPECT_EQ(o.transform().localScale().x, 0);
  fixtures::RunFrames(world, 9);  // about 0.133 s into the 0.2 s tween
  // One frame moves the scale by about 0.17, so the tolerance forgives being one frame early or
  // late.
  EXPECT_NEAR(o.transform().localScale().x, 1.33f, 0.2f);
  fixtures::RunFrames(world, 10);
  EXPECT_EQ(o.transform().localScale(), (Vec3{2, 2, 1}));
}

TEST(Tweens, GameTimeTweensHoldWhilePausedRealTimeOnesRun) {
  World world;
  GameObject& o = world.CreateObject("o");
  float game_value = 0, real_value = 0;
  world.tweens().Value(o, 0, 1, 0.5f, [&](float v) { game_value = v; });
  world.tweens().Value(o, 0, 1, 0.5f, [&](float v) { real_value = v; }).SetUseRealTime();
  world.time().timeScale = 0;
  // 40 frames are about 0.67 s, longer than the 0.5 s tweens, so the real-time one must have
  // reached its end value.
  fixtures::RunFrames(world, 40);
  EXPECT_EQ(game_value, 0);
  EXPECT_EQ(real_value, 1);
}

TEST(Tweens, DestroyedTargetOrKillAllEndsSilently) {
  World world;
  GameObject& a = world.CreateObject("a");
  GameObject& b = world.CreateObject("b");
  int completions = 0;
  world.tweens().Move(a, {9, 9, 0}, 1).OnComplete([&] { ++completions; });
  world.tweens().RotateZ(b, 90, 1).OnComplete([&] { ++completions; });
  world.tweens().DelayedCall(b, 0.5f, [&] { ++completions; });
  world.Destroy(&a);
  // Cancels both the rotation and the delayed call on b; neither may run its callback.
  world.tweens().CancelAll(b);
  fixtures::RunFrames(world, 120);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(world.tweens().IsTweening(b));
}

TEST(Tweens, CompletionMayStartAChainedTween) {
  World world;
  GameObject& o = world.CreateObject("o");
  world.tweens().MoveLocal(o, {1, 0, 0}, 0.1f).OnComplete([&] {
    world.tweens().MoveLocal(o, {1, 2, 0}, 0.1f);
  });
  // The two tweens need about 12 frames together; the rest is slack for the handover.
  fixtures::RunFrames(world, 20);
  EXPECT_EQ(o.transform().localPosition(), (Vec3{1, 2, 0}));
}

}  // namespace
}  // namespace engine
