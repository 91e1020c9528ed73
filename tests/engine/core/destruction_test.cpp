/*
 * Checks how objects leave a World and how nested transforms work out their world poses. The
 * destruction tests ask for Destroy, run frames, and then look through Ref handles, the object
 * count or a Recorder's journal, because plain references to the objects are no longer valid by
 * then. The transform tests run no frames: they change a node and read the resulting pose straight
 * back. Each test builds a World of its own, so no state passes between them.
 */
#include <gtest/gtest.h>

#include "engine/core/recorder.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {
using fixtures::Journal;
using fixtures::Recorder;

TEST(Destruction, TakesEffectAtEndOfFrameWithChildrenAndRefsReadNull) {
  Journal j;
  World world;
  GameObject& parent = world.CreateObject("p");
  GameObject& child = world.CreateObject("c", &parent.transform());
  child.AddComponent<Recorder>(j, "c");
  Ref<GameObject> parent_ref(&parent), child_ref(&child);
  Ref<Recorder> rec_ref(child.GetComponent<Recorder>());
  // Drops the Awake and OnEnable entries written by AddComponent, so the journal holds only what
  // the frame adds.
  j.clear();
  // Only the parent is named here; the child and its component have to go with it.
  world.Destroy(&parent);
  EXPECT_TRUE(parent_ref);  // still there until the frame ends
  EXPECT_TRUE(parent.isDestroying());
  fixtures::RunFrames(world, 1);
  EXPECT_FALSE(parent_ref);
  EXPECT_FALSE(child_ref);
  EXPECT_TRUE(rec_ref == nullptr);
  EXPECT_EQ(world.ObjectCount(), 0u);
  // The child still got its Update in the frame it was destroyed in, then went away.
  EXPECT_EQ(j, (Journal{"c.Start", "c.Update", "c.OnDisable", "c.OnDestroy"}));
}

TEST(Destruction, DestroyingAChildDetachesItFromItsParent) {
  World world;
  GameObject& parent = world.CreateObject("p");
  GameObject& child = world.CreateObject("c", &parent.transform());
  world.Destroy(&child);
  fixtures::RunFrames(world, 1);
  EXPECT_EQ(parent.transform().childCount(), 0);
  EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST(Destruction, DelayedDestroyWaitsForGameTimeAndStopsWhilePaused) {
  World world;
  Ref<GameObject> o(&world.CreateObject("o"));
  // At 1/60 s a frame, 0.5 s is 30 frames. The test runs 20, then 120 with time stopped, then 11
  // more: 31 frames count, one past the due time, which leaves room for rounding.
  world.Destroy(o.get(), 0.5f);
  fixtures::RunFrames(world, 20);  // 0.333 s
  EXPECT_TRUE(o);
  world.time().timeScale = 0;
  fixtures::RunFrames(world, 120);
  EXPECT_TRUE(o);
  world.time().timeScale = 1;
  fixtures::RunFrames(world, 11);  // past 0.5 s of game time
  EXPECT_FALSE(o);
}

// Asks for another object's destruction from its own OnDestroy, that is, while the world is
// already removing objects.
class DestroysOtherOnDestroy : public Component {
 public:
  explicit DestroysOtherOnDestroy(GameObject& other) : other_(&other) {}
  void OnDestroy() override { world().Destroy(other_.get()); }

 private:
  Ref<GameObject> other_;
};

TEST(Destruction, OnDestroyMayDestroyFurtherObjectsInTheSameFrame) {
  World world;
  GameObject& b = world.CreateObject("b");
  Ref<GameObject> b_ref(&b);
  world.CreateObject("a").AddComponent<DestroysOtherOnDestroy>(b);
  world.Destroy(world.Find("a"));
  // A single frame has to remove both: a, which was marked before it, and b, which is marked only
  // while a is being destroyed.
  fixtures::RunFrames(world, 1);
  EXPECT_FALSE(b_ref);
  EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST(Transforms, ReparentingKeepsWorldPoseOrLocalPoseAsAsked) {
  World world;
  GameObject& parent = world.CreateObject("p");
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetRotation(90);
  GameObject& a = world.CreateObject("a");
  a.transform().SetPosition({1, 2, 0});
  // With true the world pose stays, so the local pose has to take up the parent's offset and turn:
  // (1, 2) in the world becomes (2, 9) at -90 degrees under the parent.
  a.transform().SetParent(&parent.transform(), true);
  EXPECT_NEAR(a.transform().position().x, 1, 1e-4);
  EXPECT_NEAR(a.transform().position().y, 2, 1e-4);
  EXPECT_NEAR(a.transform().rotation(), 0, 1e-4);
  GameObject& b = world.CreateObject("b");
  b.transform().SetLocalPosition({1, 0, 0});
  // With false the local pose stays, and the object jumps to wherever that puts it under the
  // parent.
  b.transform().SetParent(&parent.transform(), false);
  EXPECT_NEAR(b.transform().position().x, 10, 1e-4);  // (1, 0) turned by 90 degrees
  EXPECT_NEAR(b.transform().position().y, 1, 1e-4);
  EXPECT_NEAR(b.transform().rotation(), 90, 1e-4);
}

TEST(Transforms, MirroredParentMirrorsChildPlacement) {
  World world;
  GameObject& parent = world.CreateObject("p");
  parent.transform().SetLocalScale({-1, 1, 1});
  GameObject& child = world.CreateObject("c", &parent.transform());
  child.transform().SetLocalPosition({2, 1, 0});
  EXPECT_EQ(child.transform().position(), (Vec3{-2, 1, 0}));
  EXPECT_EQ(child.transform().lossyScale(), (Vec2{-1, 1}));
  // Setting a world position has to undo the parent's mirror: -5 divided by -1 gives local x 5.
  // Factors of 1 and -1 keep the result exact, so EXPECT_EQ will do.
  child.transform().SetPosition({-5, 1, 0});
  EXPECT_EQ(child.transform().localPosition(), (Vec3{5, 1, 0}));
}

// World poses are kept between reads: every change above a node, made after its pose was read,
// must still reach it.
TEST(Transforms, AGrandchildFollowsEveryChangeAboveItAfterItsPoseWasRead) {
  World world;
  Transform& top = world.CreateObject("top").transform();
  Transform& middle = world.CreateObject("middle", &top).transform();
  Transform& leaf = world.CreateObject("leaf", &middle).transform();
  middle.SetLocalPosition({1, 0, 0});
  leaf.SetLocalPosition({1, 0, 0});
  // Reading the pose here also makes the leaf keep it, so each later change is tested against a
  // pose that has just become out of date.
  const auto expect_at = [&](Vec2 at, const char* after) {
    SCOPED_TRACE(after);
    EXPECT_NEAR(leaf.position().x, at.x, 1e-4);
    EXPECT_NEAR(leaf.position().y, at.y, 1e-4);
  };
  expect_at({2, 0}, "start");
  top.SetLocalPosition({0, 5, 0});
  expect_at({2, 5}, "the top moved");
  // The leaf's offset of (2, 0) from the top turns into (0, 2), which added to (0, 5) gives (0,
  // 7).
  top.Rotate(90);
  expect_at({0, 7}, "the top turned");
  // The middle stays at (0, 6), while the leaf's offset of 1 doubles to 2 and brings it to (0, 8).
  middle.SetLocalScale({2, 1, 1});  // stretches along the middle's own x, which now points up
  expect_at({0, 8}, "the middle stretched");
  Transform& other = world.CreateObject("other").transform();
  other.SetLocalPosition({-10, 0, 0});
  // The middle keeps its local place and stretch but loses the top's turn: -10 + 1 + 2 = -7.
  middle.SetParent(&other, false);
  expect_at({-7, 0}, "the middle moved under another parent");
  middle.SetParent(nullptr, false);
  expect_at({3, 0}, "the middle became a root");
}

}  // namespace
}  // namespace engine
