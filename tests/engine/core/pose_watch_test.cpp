// A watcher of a node's world pose hears once of the next change to it, from the node or any
// ancestor, and of nothing that leaves the pose as it is.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/core/world.hpp"

namespace engine {
namespace {

// Counts the calls, so a test can tell one notice from none or from two.
struct Counter : PoseWatcher {
  void PoseChanged() override { ++told; }
  int told = 0;
};

// The tree is root, mid, leaf, child, with sibling beside leaf and elsewhere as a second root.
// Members are initialised in the order declared, so world has to come first and each parent before
// its children.
struct Tree {
  World world;
  Transform& root = world.CreateObject("root").transform();
  Transform& mid = world.CreateObject("mid", &root).transform();
  Transform& leaf = world.CreateObject("leaf", &mid).transform();
  Transform& child = world.CreateObject("child", &leaf).transform();
  Transform& sibling = world.CreateObject("sibling", &mid).transform();
  Transform& elsewhere = world.CreateObject("elsewhere").transform();
};

struct PoseCase {
  std::string name;
  std::function<void(Tree&)> change;
  int told;  // by the change made twice
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const PoseCase& c, std::ostream* os) { *os << c.name; }

class PoseWatch : public ::testing::TestWithParam<PoseCase> {};

TEST_P(PoseWatch, TellsTheLeafOnceOfWhatMovesIt) {
  Tree tree;
  // Gives mid the very position that SameValue sets again, so that case changes nothing.
  tree.mid.SetLocalPosition({1, 2, 0});
  Counter counter;
  tree.leaf.Watch(counter);
  GetParam().change(tree);
  // The same change again, with no new Watch: a watcher that has been told must stay at one call.
  GetParam().change(tree);
  EXPECT_EQ(counter.told, GetParam().told);
  // Where no call is expected the watch is still pending, and counter is destroyed before tree, so
  // it has to be taken off here.
  tree.leaf.Unwatch(counter);  // a no-op once told
}

// Cases with 1 move the leaf itself or something above it; cases with 0 move what lies beside,
// below or apart from it. Reparented keeps the world pose and still counts as a change.
INSTANTIATE_TEST_SUITE_P(
    Changes, PoseWatch,
    ::testing::Values(
        PoseCase{"OwnPosition", [](Tree& t) { t.leaf.SetLocalPosition(t.leaf.localPosition() + Vec3{1, 0, 0}); }, 1},
        PoseCase{"OwnRotation", [](Tree& t) { t.leaf.Rotate(5); }, 1},
        PoseCase{"OwnScale", [](Tree& t) { t.leaf.SetLocalScale({2, 2, 1}); }, 1},
        PoseCase{"ParentPosition", [](Tree& t) { t.mid.Translate({0, 1, 0}); }, 1},
        PoseCase{"RootScale", [](Tree& t) { t.root.SetLocalScale({-1, 1, 1}); }, 1},
        PoseCase{"Reparented", [](Tree& t) { t.leaf.SetParent(&t.elsewhere, true); }, 1},
        PoseCase{"ParentReparented", [](Tree& t) { t.mid.SetParent(&t.elsewhere, false); }, 1},
        PoseCase{"SameValue", [](Tree& t) { t.mid.SetLocalPosition({1, 2, 0}); }, 0},
        PoseCase{"SiblingMoved", [](Tree& t) { t.sibling.Translate({3, 0, 0}); }, 0},
        PoseCase{"ChildMoved", [](Tree& t) { t.child.Translate({3, 0, 0}); }, 0},
        PoseCase{"ElsewhereMoved", [](Tree& t) { t.elsewhere.Translate({3, 0, 0}); }, 0}),
    [](const ::testing::TestParamInfo<PoseCase>& info) { return info.param.name; });

TEST(PoseWatchCount, UnwatchedAndToldWatchersHearNothingMore) {
  Tree tree;
  Counter a, b;
  tree.leaf.Watch(a);
  tree.child.Watch(b);
  tree.leaf.Unwatch(a);
  tree.root.Translate({1, 0, 0});
  EXPECT_EQ(a.told, 0);
  EXPECT_EQ(b.told, 1);
  // The first notice used up the watch, so b has to ask again to hear of the next change.
  tree.child.Watch(b);
  tree.child.SetParent(nullptr, true);  // told on leaving its parent
  // The child is a root by now and b has been told, so this move must not raise the count past 2.
  tree.root.Translate({1, 0, 0});
  EXPECT_EQ(b.told, 2);
}

}  // namespace
}  // namespace engine
