/*
 * Checks calls that are due later and coroutines that wait, both driven by World::Tick.
 * InvokeCounter covers calls made by name, and Waiter covers routines that leave a mark before and
 * after each wait. Frames last 1/60 s, so the frame counts in the tests are chosen to fall just
 * short of a due time or just past it. Changing timeScale separates game time from real time.
 */
#include <gtest/gtest.h>

#include "engine/core/recorder.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {

class InvokeCounter : public Component {
 public:
  int fired = 0;
  // Ties the name "Fire" to a function, which lets Invoke take the name alone. Awake runs inside
  // AddComponent, so the name is known before a test uses it.
  void Awake() override { Expose("Fire", [this] { ++fired; }); }
};

struct InvokeCase {
  const char* name;
  float time_scale;
  int frames;
  int expected_calls;
};

void PrintTo(const InvokeCase& c, std::ostream* os) { *os << c.name; }

class InvokeUnderTimeScale : public ::testing::TestWithParam<InvokeCase> {};

TEST_P(InvokeUnderTimeScale, DueInGameTimeOnly) {
  World world;
  auto& c = world.CreateObject("o").AddComponent<InvokeCounter>();
  world.time().timeScale = GetParam().time_scale;
  c.Invoke("Fire", 0.5f);
  fixtures::RunFrames(world, GetParam().frames);
  EXPECT_EQ(c.fired, GetParam().expected_calls);
  // A call that has fired is no longer pending, so IsInvoking is true exactly in the cases that
  // expect no call.
  EXPECT_EQ(c.IsInvoking("Fire"), GetParam().expected_calls == 0);
}

// The call is due at 0.5 s of game time: 29 frames make 0.483 s and 31 make 0.517 s. At double
// speed 16 frames already make 0.533 s, and at scale 0 even 600 frames add nothing.
INSTANTIATE_TEST_SUITE_P(Cases, InvokeUnderTimeScale,
                         ::testing::Values(InvokeCase{"JustBeforeHalfASecond", 1, 29, 0},
                                           InvokeCase{"JustAfterHalfASecond", 1, 31, 1},
                                           InvokeCase{"FrozenTimeNeverFires", 0, 600, 0},
                                           InvokeCase{"DoubleSpeedFiresEarly", 2, 16, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Invoke, CancelledByNameLeavesOthers) {
  World world;
  auto& c = world.CreateObject("o").AddComponent<InvokeCounter>();
  int other = 0;
  c.Invoke("Fire", 0.1f);
  // This form brings its own function, so "Other" needs no Expose.
  c.Invoke("Other", 0.1f, [&] { ++other; });
  c.CancelInvoke("Fire");
  EXPECT_FALSE(c.IsInvoking("Fire"));
  EXPECT_TRUE(c.IsInvoking("Other"));
  fixtures::RunFrames(world, 10);
  EXPECT_EQ(c.fired, 0);
  EXPECT_EQ(other, 1);
}

TEST(Invoke, RunsOnDisabledComponentButNeverAfterDestruction) {
  World world;
  auto& c = world.CreateObject("o").AddComponent<InvokeCounter>();
  c.SetEnabled(false);
  c.Invoke("Fire", 0.05f);
  fixtures::RunFrames(world, 5);
  EXPECT_EQ(c.fired, 1);

  int late = 0;
  GameObject& doomed = world.CreateObject("d");
  doomed.AddComponent<InvokeCounter>().Invoke("Late", 0.05f, [&] { ++late; });
  // The object goes at the end of the first frame, about 0.017 s in, well before the call is due
  // at 0.05 s.
  world.Destroy(&doomed);
  fixtures::RunFrames(world, 10);
  EXPECT_EQ(late, 0);
}

TEST(Invoke, RepeatingCallsUntilCancelledFromInside) {
  World world;
  auto& c = world.CreateObject("o").AddComponent<InvokeCounter>();
  int calls = 0;
  world.scheduler().Invoke(c, "Tick", 0.1f, 0.1f, [&] {
    // Cancels from within the running call, so the scheduler has to cope with its entry being
    // withdrawn while it is in use. The 120 frames last 2 s, enough for many more calls if the
    // cancel failed.
    if (++calls == 3) c.CancelInvoke("Tick");
  });
  fixtures::RunFrames(world, 120);
  EXPECT_EQ(calls, 3);
}

class Waiter : public Component {
 public:
  std::vector<std::string> marks;
  Routine GameWait() {
    marks.push_back("begin-game");
    co_await WaitSeconds{1.0f};
    marks.push_back("end-game");
  }
  Routine RealWait() {
    marks.push_back("begin-real");
    co_await WaitRealSeconds{1.0f};
    marks.push_back("end-real");
  }
  Routine Frames() {
    for (int i = 0; i < 3; ++i) {
      // The frame number in the mark shows in which frame the routine resumed, not just how often.
      marks.push_back("frame" + std::to_string(time().frameCount));
      co_await NextFrame{};
    }
  }
};

TEST(Routines, RealTimeWaitsGoOnWhilePausedGameTimeWaitsDoNot) {
  World world;
  auto& w = world.CreateObject("o").AddComponent<Waiter>();
  world.time().timeScale = 0;
  w.StartRoutine("game", w.GameWait());
  w.StartRoutine("real", w.RealWait());
  // StartRoutine runs the body up to its first co_await at once, so both begin marks are there
  // before any frame.
  EXPECT_EQ(w.marks, (std::vector<std::string>{"begin-game", "begin-real"}));
  // 70 frames are about 1.17 s of real time, enough for the real wait, while game time stands
  // still at scale 0.
  fixtures::RunFrames(world, 70);
  EXPECT_EQ(w.marks, (std::vector<std::string>{"begin-game", "begin-real", "end-real"}));
  EXPECT_TRUE(w.IsRoutineRunning("game"));
  world.time().timeScale = 1;
  fixtures::RunFrames(world, 61);
  EXPECT_EQ(w.marks.back(), "end-game");
  EXPECT_FALSE(w.IsRoutineRunning("game"));
}

TEST(Routines, NextFrameResumesOncePerFrame) {
  World world;
  auto& w = world.CreateObject("o").AddComponent<Waiter>();
  w.StartRoutine("frames", w.Frames());
  fixtures::RunFrames(world, 5);
  // frame0 is written by StartRoutine itself, and the next two frames add one mark each. The loop
  // then ends, so the remaining frames add nothing.
  EXPECT_EQ(w.marks, (std::vector<std::string>{"frame0", "frame1", "frame2"}));
}

TEST(Routines, StopByNameDeactivationAndDestructionEndThem) {
  World world;
  GameObject& o = world.CreateObject("o");
  auto& w = o.AddComponent<Waiter>();
  w.StartRoutine("a", w.GameWait());
  w.StopRoutine("a");
  w.StartRoutine("b", w.GameWait());
  o.SetActive(false);
  // Switching the object on again must not bring back "b", which ended when it was switched off.
  o.SetActive(true);
  w.StartRoutine("c", w.GameWait());
  EXPECT_EQ(world.scheduler().RunningRoutines(), 1u);
  fixtures::RunFrames(world, 70);
  EXPECT_EQ(std::count(w.marks.begin(), w.marks.end(), "end-game"), 1);  // only "c" finished
  w.StartRoutine("d", w.GameWait());
  world.Destroy(&o);
  fixtures::RunFrames(world, 1);
  // Destroying the object has to end "d" in the middle of its wait, so the scheduler is left with
  // no routine for a component that is gone.
  EXPECT_EQ(world.scheduler().RunningRoutines(), 0u);
}

TEST(Routines, DisablingTheComponentDoesNotStopThem) {
  World world;
  auto& w = world.CreateObject("o").AddComponent<Waiter>();
  w.StartRoutine("a", w.GameWait());
  // Disabling only the component differs from switching off its object: the routine runs on and
  // finishes after 61 frames, just past 1 s.
  w.SetEnabled(false);
  fixtures::RunFrames(world, 61);
  EXPECT_EQ(w.marks.back(), "end-game");
}

}  // namespace
}  // namespace engine
