/*
 * Checks how an animator applies clip tracks to a small hierarchy of objects: rotation, position
 * and scale are interpolated, while visibility switches at its keys. A test builds the rig, adds
 * an animator with a one-state controller to the root and ticks the world, then reads the
 * transforms. Further tests cover the first frame, a node removed from the hierarchy and a
 * disabled animator.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animator.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {

// archer / body / R_arm / spear
struct TrackRig {
  // Members are initialised in declaration order, so the world comes first and each parent
  // precedes its child.
  World world;
  GameObject& archer = world.CreateObject("archer");
  GameObject& body = world.CreateObject("body", &archer.transform());
  GameObject& arm = world.CreateObject("R_arm", &body.transform());
  GameObject& spear = world.CreateObject("spear", &arm.transform());
};

// No test here calls Play: the first state added is the one the animator starts in.
std::shared_ptr<AnimatorController> Controller(std::shared_ptr<AnimationClip> clip) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("pose", std::move(clip));
  return c;
}

// Track paths are relative to the animator's object, and an empty path means that object itself.
std::shared_ptr<AnimationClip> ThrowPose() {
  auto clip = std::make_shared<AnimationClip>("throw", 1.0f);
  // Keys out of order on purpose: content may list them any way.
  clip->Rotation("body/R_arm", {{0.5f, -30}, {0, 10}})
      .Position("body", {{0, {0, 0}}, {1, {2, 4}}})
      .Scale("", {{0, {1, 1}}, {1, {-1, 2}}})
      .Active("body/R_arm/spear", {{0, false}, {0.5f, true}, {0.75f, false}});
  return clip;
}

// The time only labels failures. The loop ticks 0.25 s per row, so rows must stay in order and
// 0.25 s apart.
struct PoseRow {
  float time;
  float arm_rotation;
  Vec2 body_position;
  Vec2 archer_scale;
  bool spear_active;
};

TEST(AnimationTracks, InterpolateLinearlyAndVisibilitySteps) {
  TrackRig rig;
  rig.body.transform().SetLocalPosition({0, 0, 3});  // z is draw depth, never animated
  rig.archer.AddComponent<Animator>(Controller(ThrowPose()));
  const PoseRow rows[] = {
      {0.25f, -10, {0.5f, 1}, {0.5f, 1.25f}, false},  {0.5f, -30, {1, 2}, {0, 1.5f}, true},
      {0.75f, -30, {1.5f, 3}, {-0.5f, 1.75f}, false}, {1.0f, -30, {2, 4}, {-1, 2}, false},
      {1.25f, -30, {2, 4}, {-1, 2}, false},  // a finished clip holds its last pose
  };
  for (const PoseRow& row : rows) {
    // At 0.25 s the arm is halfway between its keys at 0 and 0.5, so 10 + 0.5 * (-30 - 10) = -10.
    rig.world.Tick(0.25f);
    SCOPED_TRACE(row.time);
    EXPECT_FLOAT_EQ(rig.arm.transform().localRotation(), row.arm_rotation);
    EXPECT_EQ(rig.body.transform().localPosition(), (Vec3{row.body_position, 3}));
    EXPECT_EQ(rig.archer.transform().localScale(), (Vec3{row.archer_scale, 1}));
    EXPECT_EQ(rig.spear.activeSelf(), row.spear_active);
  }
}

TEST(AnimationTracks, FirstFramePosesTheStartOfTheClip) {
  TrackRig rig;
  Animator& animator = rig.archer.AddComponent<Animator>(Controller(ThrowPose()));
  // Even with time standing still, the first tick must apply the pose at 0.
  animator.speed = 0;
  rig.world.Tick(0.25f);
  EXPECT_FLOAT_EQ(rig.arm.transform().localRotation(), 10);
  EXPECT_FALSE(rig.spear.activeSelf());
}

TEST(AnimationTracks, NodeTakenOutOfTheRigIsNoLongerDriven) {
  TrackRig rig;
  rig.archer.AddComponent<Animator>(Controller(ThrowPose()));
  rig.world.Tick(0.25f);
  rig.spear.transform().SetParent(nullptr);  // dropped
  rig.spear.SetActive(false);
  // Keeps the log quiet for the tick in which the clip's spear path no longer leads anywhere.
  Log::SetQuiet(true);
  rig.world.Tick(0.25f);  // the clip would show it now
  Log::SetQuiet(false);
  EXPECT_FALSE(rig.spear.activeSelf());
  EXPECT_FLOAT_EQ(rig.arm.transform().localRotation(), -30);
}

TEST(AnimationTracks, DisabledAnimatorLeavesTheRigAlone) {
  TrackRig rig;
  Animator& animator = rig.archer.AddComponent<Animator>(Controller(ThrowPose()));
  rig.world.Tick(0.25f);
  animator.SetEnabled(false);
  rig.arm.transform().SetLocalRotation(45);  // the aiming code takes over
  rig.world.Tick(0.25f);
  EXPECT_FLOAT_EQ(rig.arm.transform().localRotation(), 45);
  animator.SetEnabled(true);
  rig.world.Tick(0.25f);
  // Two enabled ticks of 0.25 s make 0.5; the tick spent disabled does not count.
  EXPECT_FLOAT_EQ(animator.currentStateTime(), 0.5f) << "carries on where it stopped";
}

}  // namespace
}  // namespace engine
