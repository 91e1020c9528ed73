/*
 * Pins down which hooks a component receives, in what order and in which frame. Recorder, Spawner
 * and Ticker write their calls into a Journal, and the tests compare the whole journal, so an
 * extra, missing or misplaced call fails just as a wrong one does. Frames advance only through
 * RunFrames, which separates hooks that run at once from those that wait for a tick. The last test
 * covers lookups by type, path, name and tag.
 */
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/core/recorder.hpp"

namespace engine {
namespace {
using fixtures::Journal;
using fixtures::Recorder;

TEST(Lifecycle, RuntimeObjectRunsAwakeEnableStartUpdateInOrderAndStartOnce) {
  // Declared before the world and so destroyed after it: the components hold a reference to the
  // journal, which has to outlive them.
  Journal j;
  World world;
  world.CreateObject("a").AddComponent<Recorder>(j, "a");
  // No frame has run yet: Awake and OnEnable come from within AddComponent, while Start waits for
  // the first tick.
  EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable"}));
  fixtures::RunFrames(world, 3);
  EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update", "a.Update"}));
}

// Spawns a child object from its Update on the first frame.
class Spawner : public Component {
 public:
  Spawner(Journal& j) : j_(j) {}
  void Update() override {
    if (spawned_) return;
    spawned_ = true;
    // The two marks enclose the creation, which shows that the new object's Awake and OnEnable run
    // inside the calls and not later in the frame.
    j_.push_back("spawn");
    world().CreateObject("late").AddComponent<Recorder>(j_, "late");
    j_.push_back("spawned");
  }

 private:
  Journal& j_;
  bool spawned_ = false;
};

TEST(Lifecycle, ObjectMadeMidFrameAwakensAtOnceAndStartsBeforeItsFirstUpdate) {
  Journal j;
  World world;
  world.CreateObject("s").AddComponent<Spawner>(j);
  // Two frames give only one late.Update: the object made during the first frame's Update gets its
  // Start and first Update in the second.
  fixtures::RunFrames(world, 2);
  EXPECT_EQ(j, (Journal{"spawn", "late.Awake", "late.OnEnable", "spawned", "late.Start", "late.Update"}));
}

TEST(Lifecycle, TemplateHooksWaitUntilTheTreeIsBuiltAndConfigured) {
  Journal j;
  World world;
  // The template adds components just as a test would, but here their hooks are held back until
  // Instantiate has the whole tree.
  ObjectTemplate tmpl = [&j](World& w) -> GameObject& {
    GameObject& root = w.CreateObject("root");
    root.AddComponent<Recorder>(j, "root");
    j.push_back("built-root");
    GameObject& child = w.CreateObject("child", &root.transform());
    child.AddComponent<Recorder>(j, "child");
    j.push_back("built-child");
    return root;
  };
  GameObject* made = world.Instantiate(tmpl, Vec3{3, 4, 0}, 90, nullptr);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->transform().position(), (Vec3{3, 4, 0}));
  // Hooks go through the tree in passes: Awake for root and child first, then OnEnable for both,
  // so an OnEnable can count on the whole tree being awake.
  EXPECT_EQ(j, (Journal{"built-root", "built-child", "root.Awake", "child.Awake", "root.OnEnable",
                        "child.OnEnable"}));
}

TEST(Lifecycle, InactiveObjectAwakensOnlyWhenFirstActivated) {
  Journal j;
  World world;
  GameObject& o = world.CreateObject("o");
  // Switched off before the component is added; on an active object AddComponent would run Awake
  // at once.
  o.SetActive(false);
  auto& r = o.AddComponent<Recorder>(j, "o");
  fixtures::RunFrames(world, 1);
  EXPECT_TRUE(j.empty());
  o.SetActive(true);
  fixtures::RunFrames(world, 1);
  EXPECT_EQ(j, (Journal{"o.Awake", "o.OnEnable", "o.Start", "o.Update"}));
  EXPECT_TRUE(r.isActiveAndEnabled());
}

TEST(Lifecycle, ActivationOfAParentTogglesEnableAndDisableOnChildren) {
  Journal j;
  World world;
  GameObject& parent = world.CreateObject("p");
  GameObject& child = world.CreateObject("c", &parent.transform());
  auto& rec = child.AddComponent<Recorder>(j, "c");
  j.clear();
  parent.SetActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  // The child's own flag is untouched; only its state in the hierarchy follows the parent.
  EXPECT_TRUE(child.activeSelf());
  parent.SetActive(true);
  rec.SetEnabled(false);
  // The second call changes nothing, so it must not add another OnDisable.
  rec.SetEnabled(false);
  EXPECT_EQ(j, (Journal{"c.OnDisable", "c.OnEnable", "c.OnDisable"}));
}

TEST(Lifecycle, DisabledComponentGetsNoUpdateAndStartsWhenEnabled) {
  Journal j;
  World world;
  auto& rec = world.CreateObject("o").AddComponent<Recorder>(j, "o");
  // Disabled before the first frame, so Start is still owed. It comes in the first frame after
  // enabling, just ahead of Update.
  rec.SetEnabled(false);
  fixtures::RunFrames(world, 2);
  rec.SetEnabled(true);
  fixtures::RunFrames(world, 1);
  EXPECT_EQ(j, (Journal{"o.Awake", "o.OnEnable", "o.OnDisable", "o.OnEnable", "o.Start", "o.Update"}));
}

// Writes its Update and LateUpdate into the journal; can leave and rejoin either walk.
class Ticker : public Component {
 public:
  Ticker(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
  void Update() override {
    journal_.push_back(label_ + ".Update");
    // The assignment clears the flag and yields false, which is also the argument that takes the
    // component out of the Update walk. It leaves once, from within the walk itself.
    if (leave_after_update) SetTicking(Phase::kUpdate, leave_after_update = false);
  }
  void LateUpdate() override { journal_.push_back(label_ + ".Late"); }
  // Lets a test join or leave a phase from outside, between frames.
  void Ticking(Phase phase, bool on) { SetTicking(phase, on); }
  bool leave_after_update = false;

 private:
  Journal& journal_;
  std::string label_;
};

TEST(Lifecycle, AComponentOutOfAPhaseIsWalkedAgainInItsPlaceWhenItAsks) {
  Journal j;
  World world;
  Ticker* t[3];
  for (int i = 0; i < 3; ++i) t[i] = &world.CreateObject("o").AddComponent<Ticker>(j, std::string(1, char('a' + i)));
  const Journal all{"a.Update", "b.Update", "c.Update", "a.Late", "b.Late", "c.Late"};
  fixtures::RunFrames(world, 1);
  j.clear();

  t[1]->leave_after_update = true;
  // In the first frame b still finishes its Update and gets its LateUpdate. In the second only
  // b.Update is missing, as the two phases are left separately.
  fixtures::RunFrames(world, 2);
  EXPECT_EQ(j, (Journal{"a.Update", "b.Update", "c.Update", "a.Late", "b.Late", "c.Late",  //
                        "a.Update", "c.Update", "a.Late", "b.Late", "c.Late"}));

  j.clear();
  t[1]->Ticking(Phase::kUpdate, true);
  t[1]->Ticking(Phase::kUpdate, true);  // asked twice: walked once
  fixtures::RunFrames(world, 1);
  EXPECT_EQ(j, all) << "back between a and c";

  j.clear();
  t[0]->Ticking(Phase::kLateUpdate, false);
  // Leaving and rejoining between two frames must neither walk a twice nor move it behind b and c.
  t[0]->Ticking(Phase::kLateUpdate, true);  // back before the walk noticed
  fixtures::RunFrames(world, 1);
  EXPECT_EQ(j, all);

  j.clear();
  t[0]->Ticking(Phase::kLateUpdate, false);
  fixtures::RunFrames(world, 1);
  t[0]->Ticking(Phase::kLateUpdate, true);
  // Destroy takes effect at the end of the next frame, so b is still walked in the second of these
  // three frames and is gone in the third. t[1] must not be used after that.
  world.Destroy(&t[1]->gameObject());
  fixtures::RunFrames(world, 2);
  EXPECT_EQ(j, (Journal{"a.Update", "b.Update", "c.Update", "b.Late", "c.Late",  //
                        "a.Update", "b.Update", "c.Update", "a.Late", "b.Late", "c.Late",  //
                        "a.Update", "c.Update", "a.Late", "c.Late"}));
}

TEST(Lifecycle, LookupsFindComponentsOnSelfChildrenParentsAndByTagOrName) {
  Journal j;
  World world;
  GameObject& root = world.CreateObject("root");
  GameObject& arm = world.CreateObject("arm", &root.transform());
  GameObject& hand = world.CreateObject("hand", &arm.transform());
  hand.tag = "Player";
  auto& rec = hand.AddComponent<Recorder>(j, "hand");
  EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &rec);
  // The search upwards starts at the object itself, so hand finds its own component.
  EXPECT_EQ(hand.GetComponentInParent<Recorder>(), &rec);
  EXPECT_EQ(arm.GetComponent<Recorder>(), nullptr);
  // Find takes a path from the node down, while FindDeep finds a bare name at a deeper level.
  EXPECT_EQ(root.transform().Find("arm/hand"), &hand.transform());
  EXPECT_EQ(root.transform().FindDeep("hand"), &hand.transform());
  EXPECT_EQ(world.FindWithTag("Player"), &hand);
  EXPECT_EQ(world.Find("arm"), &arm);
  // Switching off arm hides hand too, although hand's own flag is still on. Only the lookup that
  // passes true still reaches its component.
  arm.SetActive(false);
  EXPECT_EQ(world.FindWithTag("Player"), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Recorder>(true), &rec);
}

}  // namespace
}  // namespace engine
