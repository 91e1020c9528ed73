/*
 * Checks how an animator moves between states: on triggers, on bools, at the end of a clip and by
 * direct Play calls. A small swordsman controller serves many of the tests, through a fixture that
 * pairs the animator with an event log; two tests build smaller controllers of their own. Tests
 * set parameters, tick a few frames, then compare state name, state time and logged events.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/anim/animator.hpp"
#include "engine/anim/event_log.hpp"

namespace engine {
namespace {

using fixtures::EventLog;
using Strings = std::vector<std::string>;
// A power of two, so sums of ticks are exact in float and times can be compared with plain
// equality.
constexpr float kTick = 0.125f;

std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop = false) {
  return std::make_shared<AnimationClip>(
      name, length, loop ? AnimationClip::Wrap::kLoop : AnimationClip::Wrap::kOnce);
}

// A swordsman-like machine: idle and walk loop, walk turns into run when the shield is gone,
// any state swings on "attack", and a swing returns to idle at its end.
std::shared_ptr<AnimatorController> Swordsman() {
  // State and clip names are separate: the state "attack" plays the clip "attack_1", and
  // GetClipLength goes by the clip's name.
  auto c = std::make_shared<AnimatorController>();
  auto attack = Clip("attack_1", 0.5f);
  attack->Event(0, "Swing");
  auto idle = Clip("idle", 1.0f, true);
  idle->Event(0.125f, "Breathe");
  c->AddState("idle", idle)
      .AddState("walk", Clip("walk", 0.75f, true))
      .AddState("run", Clip("run", 0.5f, true))
      .AddState("attack", attack);
  c->AddAnyStateTransition("attack").OnTrigger("attack");
  c->AddTransition("idle", "walk").OnTrigger("walk");
  // Both conditions must hold. A bool that was never set counts as false, which is why the trigger
  // alone is enough in UnusedTriggerWaitsForItsState.
  c->AddTransition("walk", "run").WhenBool("with_shield", false).OnTrigger("run");
  c->AddTransition("attack", "idle").AtEnd();
  return c;
}

// The log is added before the animator, so its operations exist when the first events fire.
struct Fixture {
  World world;
  GameObject& object = world.CreateObject("swordsman");
  EventLog& log = object.AddComponent<EventLog>(Strings{"Swing", "Breathe"});
  Animator& animator = object.AddComponent<Animator>(Swordsman());
  void Frames(int n, float dt = kTick) { fixtures::TickLogged(world, log, n, dt); }
};

struct TriggerCase {
  const char* name;
  std::function<void(Animator&)> before;  // runs after one settling frame in idle
  const char* state_after_one_frame;
};

void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.name; }

class TriggerTransitions : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(TriggerTransitions, LeadToTheirState) {
  Fixture f;
  // One frame lets the animator enter its first state before the case changes anything.
  f.Frames(1);
  ASSERT_EQ(f.animator.currentState(), "idle");
  GetParam().before(f.animator);
  f.Frames(1);
  EXPECT_EQ(f.animator.currentState(), GetParam().state_after_one_frame);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TriggerTransitions,
    ::testing::Values(
        TriggerCase{"AnyStateFromIdle", [](Animator& a) { a.SetTrigger("attack"); }, "attack"},
        TriggerCase{"AnyStateFromRun",
                    [](Animator& a) {
                      a.Play("run");
                      a.SetTrigger("attack");
                    },
                    "attack"},
        TriggerCase{"GivenStateMatches", [](Animator& a) { a.SetTrigger("walk"); }, "walk"},
        TriggerCase{"GivenStateDoesNotMatch", [](Animator& a) { a.SetTrigger("run"); }, "idle"},
        TriggerCase{"ResetTriggerCancels",
                    [](Animator& a) {
                      // Set and reset fall between two ticks, so the transition must never see the
                      // trigger.
                      a.SetTrigger("attack");
                      a.ResetTrigger("attack");
                    },
                    "idle"},
        TriggerCase{"BoolBlocks",
                    [](Animator& a) {
                      // Play puts the machine in "walk" first, since the transition to "run"
                      // starts only from there.
                      a.Play("walk");
                      a.SetBool("with_shield", true);
                      a.SetTrigger("run");
                    },
                    "walk"},
        TriggerCase{"BoolAllows",
                    [](Animator& a) {
                      a.Play("walk");
                      a.SetBool("with_shield", false);
                      a.SetTrigger("run");
                    },
                    "run"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnimatorTransitions, UnusedTriggerWaitsForItsState) {
  Fixture f;
  // The trigger stays set through two frames in idle, where no transition uses it, and is taken on
  // the first frame in walk.
  f.animator.SetTrigger("run");  // not from idle
  f.Frames(2);
  EXPECT_EQ(f.animator.currentState(), "idle");
  f.animator.Play("walk");
  f.Frames(1);
  EXPECT_EQ(f.animator.currentState(), "run");
  // Going back to walk without setting the trigger again shows that taking the transition cleared
  // it.
  f.animator.Play("walk");
  f.Frames(1);
  EXPECT_EQ(f.animator.currentState(), "walk") << "the trigger was used up";
}

TEST(AnimatorTransitions, AnyStateTriggerRestartsTheStateItIsIn) {
  Fixture f;
  f.animator.SetTrigger("attack");  // taken in the first frame
  // The frame that takes the transition also advances the new state, so two frames give 2 * 0.125
  // = 0.25.
  f.Frames(2);
  EXPECT_EQ(f.animator.currentStateTime(), 0.25f);
  f.animator.SetTrigger("attack");
  f.Frames(1);
  EXPECT_EQ(f.animator.currentState(), "attack");
  // Without a restart the time would read 0.375; the second "Swing" entry confirms that the clip
  // began again.
  EXPECT_EQ(f.animator.currentStateTime(), kTick);
  EXPECT_EQ(f.log.seen, (Strings{"Swing@0", "Swing@2"}));
}

TEST(AnimatorTransitions, AnyStateBoolEntersOnceAndDoesNotRestart) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("idle", Clip("idle", 1, true)).AddState("fallen", Clip("fallen", 1));
  c->AddAnyStateTransition("fallen").WhenBool("dead", true);
  World world;
  Animator& animator = world.CreateObject("mage").AddComponent<Animator>(c);
  animator.SetBool("dead", true);
  for (int i = 0; i < 3; ++i) world.Tick(kTick);
  EXPECT_EQ(animator.currentState(), "fallen");
  // The bool stays true throughout. If it kept re-entering the state, the time would be stuck at
  // one tick instead of reaching 0.375.
  EXPECT_EQ(animator.currentStateTime(), 3 * kTick);
}

TEST(AnimatorTransitions, ClipEndMovesOnAndCarriesTheRestOfTheFrame) {
  Fixture f;
  f.animator.Play("attack");
  f.Frames(3);  // 0.375 of 0.5
  EXPECT_EQ(f.animator.currentState(), "attack");
  f.Frames(1, 0.25f);  // ends at 0.5, then 0.125 into idle
  EXPECT_EQ(f.animator.currentState(), "idle");
  EXPECT_EQ(f.animator.currentStateTime(), 0.125f);
  // The 0.125 s carried into idle is enough to reach "Breathe", so it fires in the very frame that
  // ended the swing.
  EXPECT_EQ(f.log.seen, (Strings{"Swing@0", "Breathe@3"}));
}

TEST(AnimatorTransitions, LoopingStateLeavesAfterItsFirstPass) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("blink", Clip("blink", 0.5f, true)).AddState("still", Clip("still", 1));
  c->AddTransition("blink", "still").AtEnd();
  World world;
  Animator& animator = world.CreateObject("heart").AddComponent<Animator>(c);
  // Three ticks reach 0.375 of the 0.5 s pass; the fourth reaches its end, and the state leaves
  // rather than looping.
  for (int i = 0; i < 3; ++i) world.Tick(kTick);
  EXPECT_EQ(animator.currentState(), "blink");
  world.Tick(kTick);
  EXPECT_EQ(animator.currentState(), "still");
}

TEST(AnimatorTransitions, ClipLengthsAreReadable) {
  Fixture f;
  f.Frames(1);
  EXPECT_EQ(f.animator.GetCurrentClipLength(), 1.0f);
  EXPECT_EQ(f.animator.GetClipLength("attack_1"), 0.5f);
  // The next two calls ask for names that do not exist. An unknown clip has length 0, and playing
  // an unknown state leaves the current one running.
  Log::SetQuiet(true);
  EXPECT_EQ(f.animator.GetClipLength("attack_3"), 0.0f);
  f.animator.Play("dance");
  Log::SetQuiet(false);
  EXPECT_EQ(f.animator.currentState(), "idle");
}

}  // namespace
}  // namespace engine
