/*
 * Checks when clip events fire as an animator advances: once per pass, in time order and in the
 * frame that reaches them. The clip calls operations by name on an EventLog beside the animator,
 * which notes each with the current frame number. Expected entries such as "Aim@1" therefore pin
 * both order and frame. Speed, stopped game time, looping and restarts from a handler are covered
 * too.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animator.hpp"
#include "engine/anim/event_log.hpp"

namespace engine {
namespace {

using fixtures::EventLog;
using Strings = std::vector<std::string>;

// Binary-exact frame time, so event times fall exactly on frame ends.
constexpr float kStep = 0.125f;

// The restart test plays this state by its name, "only".
std::shared_ptr<AnimatorController> SingleState(std::shared_ptr<AnimationClip> clip) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("only", std::move(clip));
  return controller;
}

// The log is added with the object, before a test adds the animator, so the operations are there
// when events start to fire.
struct EventRig {
  World world;
  GameObject& object = world.CreateObject("archer");
  EventLog& log = object.AddComponent<EventLog>(Strings{"Start", "Aim", "LunchSpear", "End"});

  Animator& Add(std::shared_ptr<AnimationClip> clip) {
    return object.AddComponent<Animator>(SingleState(std::move(clip)));
  }
};

// The events are added out of time order, with 0.3 before 0.25, yet must fire sorted.
std::shared_ptr<AnimationClip> ThrowClip() {
  auto clip = std::make_shared<AnimationClip>("throw", 1.0f);
  clip->Event(0, "Start").Event(0.3f, "LunchSpear").Event(0.25f, "Aim").Event(1.0f, "End");
  return clip;
}

TEST(AnimatorEvents, EachFiresOnceInTheFrameThatReachesIt) {
  EventRig rig;
  rig.Add(ThrowClip());
  fixtures::TickLogged(rig.world, rig.log, 20, kStep);
  // 0.25 is reached exactly at the end of frame 1; 0.3 inside frame 2; the end in frame 7.
  EXPECT_EQ(rig.log.seen, (Strings{"Start@0", "Aim@1", "LunchSpear@2", "End@7"}));
}

TEST(AnimatorEvents, AFrameThatJumpsPastSeveralFiresThemAllInOrder) {
  EventRig rig;
  rig.Add(ThrowClip());
  // The first frame covers 0 to 0.9 and so takes three events; the second passes 1.0 and takes
  // only the end.
  fixtures::TickLogged(rig.world, rig.log, 1, 0.9f);
  fixtures::TickLogged(rig.world, rig.log, 1, 0.9f);
  EXPECT_EQ(rig.log.seen, (Strings{"Start@0", "Aim@0", "LunchSpear@0", "End@1"}));
}

TEST(AnimatorEvents, SpeedZeroHoldsAndFiresNothingUntilResumed) {
  EventRig rig;
  Animator& animator = rig.Add(ThrowClip());
  fixtures::TickLogged(rig.world, rig.log, 2, kStep);  // to 0.25
  animator.speed = 0;
  fixtures::TickLogged(rig.world, rig.log, 10, kStep);
  EXPECT_EQ(animator.currentStateTime(), 0.25f);
  EXPECT_EQ(rig.log.seen, (Strings{"Start@0", "Aim@1"}));
  animator.speed = 2;  // a frame now covers 0.25 s
  fixtures::TickLogged(rig.world, rig.log, 3, kStep);
  // Frames 0 to 11 are already spent. Frame 12 runs from 0.25 to 0.5 and passes 0.3, and frame 14
  // reaches 1.0.
  EXPECT_EQ(rig.log.seen, (Strings{"Start@0", "Aim@1", "LunchSpear@12", "End@14"}));
}

TEST(AnimatorEvents, StopsWhileGameTimeIsStopped) {
  EventRig rig;
  Animator& animator = rig.Add(ThrowClip());
  rig.world.time().timeScale = 0;
  fixtures::TickLogged(rig.world, rig.log, 5, kStep);
  EXPECT_EQ(animator.currentStateTime(), 0);
  // Not even the event at time 0 fires while game time stands still.
  EXPECT_TRUE(rig.log.seen.empty());
}

TEST(AnimatorEvents, LoopingClipFiresAgainEveryPass) {
  EventRig rig;
  auto walk = std::make_shared<AnimationClip>("walk", 0.5f, AnimationClip::Wrap::kLoop);
  walk->Event(0, "Start").Event(0.25f, "Aim");
  rig.Add(walk);
  fixtures::TickLogged(rig.world, rig.log, 8, kStep);
  // Each pass starts where the previous one ends: at 0.5 (frame 3) and 1.0 (frame 7).
  EXPECT_EQ(rig.log.seen, (Strings{"Start@0", "Aim@1", "Start@3", "Aim@5", "Start@7"}));

  // Only the entries are cleared; the frame counter runs on, so the next tick is frame 8.
  rig.log.seen.clear();
  fixtures::TickLogged(rig.world, rig.log, 1,
                      1.25f);  // from 1.0 to 2.25: 1.25, 1.5, 1.75, 2.0, 2.25
  EXPECT_EQ(rig.log.seen, (Strings{"Aim@8", "Start@8", "Aim@8", "Start@8", "Aim@8"}));
}

TEST(AnimatorEvents, AnEventHandlerMayRestartTheAnimator) {
  EventRig rig;
  Animator& animator = rig.Add(ThrowClip());
  // This handler takes the place of the log's own for "End", so no "End" entry appears. The
  // restart happens in frame 7, and the new pass fires its "Start" in frame 8.
  rig.object.GetComponent<EventLog>()->Expose("End", [&] { animator.Play("only"); });
  fixtures::TickLogged(rig.world, rig.log, 9, kStep);
  EXPECT_EQ(rig.log.seen, (Strings{"Start@0", "Aim@1", "LunchSpear@2", "Start@8"}));
}

}  // namespace
}  // namespace engine
