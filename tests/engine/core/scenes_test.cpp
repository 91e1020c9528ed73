/*
 * Checks scene changes and the registry of templates and resources. The fixture registers two
 * scenes as functions that fill the world: "one" makes an ordinary object and a keeper with a
 * child, and "two" a single new object. Tests load "one" at once through LoadSceneNow and then ask
 * for another by LoadScene, which waits for a frame to end.
 */
#include <gtest/gtest.h>

#include "engine/core/recorder.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {
using fixtures::Journal;
using fixtures::Recorder;

class SceneLoading : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetQuiet(true);
    world.scenes().Register("one", [this](World& w) {
      w.CreateObject("ordinary").AddComponent<Recorder>(journal, "ordinary");
      GameObject& keeper = w.CreateObject("keeper");
      w.CreateObject("keeper-child", &keeper.transform());
      // Only the keeper is marked; its child has to survive through its parent.
      w.DontDestroyOnLoad(keeper);
    });
    world.scenes().Register("two", [](World& w) { w.CreateObject("fresh"); });
  }
  void TearDown() override { Log::SetQuiet(false); }
  // Declared before world so that it is destroyed after it, since recorders in the world refer to
  // it.
  Journal journal;
  World world;
};

TEST_F(SceneLoading, DestroysOrdinaryObjectsAndKeepsSurvivorsWithChildren) {
  ASSERT_TRUE(world.LoadSceneNow("one"));
  // The Ref follows this very object, so the check after the load cannot be met by a new one of
  // the same name.
  Ref<GameObject> keeper(world.Find("keeper"));
  world.LoadScene("two");
  EXPECT_EQ(world.sceneName(), "one");  // waits for the end of the frame
  fixtures::RunFrames(world, 1);
  EXPECT_EQ(world.sceneName(), "two");
  EXPECT_EQ(world.Find("ordinary"), nullptr);
  EXPECT_TRUE(keeper);
  EXPECT_NE(world.Find("keeper-child"), nullptr);
  EXPECT_NE(world.Find("fresh"), nullptr);
  EXPECT_EQ(journal.back(), "ordinary.OnDestroy");
}

TEST_F(SceneLoading, UnknownSceneIsLoggedAndTheCurrentSceneStays) {
  ASSERT_TRUE(world.LoadSceneNow("one"));
  const int warnings = Log::WarningCount();
  world.LoadScene("nowhere");
  fixtures::RunFrames(world, 1);
  EXPECT_EQ(world.sceneName(), "one");
  EXPECT_NE(world.Find("ordinary"), nullptr);
  EXPECT_GT(Log::WarningCount(), warnings);
}

TEST(ResourcesRegistry, UnknownPathGivesNullAndLogsOnce) {
  Log::SetQuiet(true);
  World world;
  world.resources().RegisterTemplate("Prefabs/thing", [](World& w) -> GameObject& { return w.CreateObject("thing"); });
  EXPECT_NE(world.Instantiate("Prefabs/thing"), nullptr);
  const int before = Log::WarningCount();
  EXPECT_EQ(world.Instantiate("Prefabs/missing"), nullptr);
  EXPECT_EQ(world.Instantiate("Prefabs/missing"), nullptr);
  // Both calls return null but only the first is logged, so asking for a missing path again and
  // again does not flood the log.
  EXPECT_EQ(Log::WarningCount(), before + 1);
  world.resources().Register<int>("Numbers/seven", std::make_shared<const int>(7));
  EXPECT_EQ(*world.resources().Load<int>("Numbers/seven"), 7);
  // The kind asked for is part of the lookup: an int stored under this path comes back as null for
  // float, not as reinterpreted bytes.
  EXPECT_EQ(world.resources().Load<float>("Numbers/seven"), nullptr);  // wrong kind
  Log::SetQuiet(false);
}

}  // namespace
}  // namespace engine
