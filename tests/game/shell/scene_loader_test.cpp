/*
 * Checks the scene loader together with the start-up component that initializes the adverts. Both
 * are created by the menu scene, and the first loader outlives it through
 * Kesto_ScenesLoader::Instance. Load_Scene shows the advert and restores the time scale at once,
 * while the scene itself changes during the next tick, so tests tick before they look at the scene
 * name.
 */
#include <gtest/gtest.h>

#include "game/shell/Kesto_ScenesLoader.hpp"
#include "game/shell/Status_Scene.hpp"
#include "game/shell/init.hpp"
#include "shell_fixture.hpp"

namespace game {
namespace {
using fixtures::ShellWorld;

class SceneLoader : public ::testing::Test {
 protected:
  SceneLoader() {
    shell.world.scenes().Register("menu", [](engine::World& w) {
      w.CreateObject("Kesto_ScenesLoader").AddComponent<Kesto_ScenesLoader>();
      w.CreateObject("init").AddComponent<init>();
    });
    shell.world.LoadSceneNow("menu");
    // One frame lets the new components start before a test uses them.
    shell.world.Tick(kFrame);
    loader = Kesto_ScenesLoader::Instance.get();
  }
  ShellWorld shell{{"start", "level1", "MainMenu"}};
  Kesto_ScenesLoader* loader = nullptr;
};

TEST_F(SceneLoader, WithAnAdvertShowsTheInterstitialThenLoadsAtOnceWithTimeRunning) {
  // Begins paused, so the expected scale of 1 proves that Load_Scene sets time running again.
  shell.world.time().timeScale = 0;
  loader->Load_Scene("level1", true);
  EXPECT_EQ(shell.adverts->InterstitialCalls(), 1);
  EXPECT_EQ(shell.world.time().timeScale, 1);
  shell.world.Tick(kFrame);
  EXPECT_EQ(shell.world.sceneName(), "level1");
  EXPECT_EQ(Status_Scene::Inst.scene_forLoad, "level1");
  EXPECT_EQ(loader->Priv_NameScene, "level1");
  EXPECT_TRUE(Status_Scene::Inst.ADS_first_enter);
}

TEST_F(SceneLoader, WithoutAnAdvertOnlyLoads) {
  loader->Load_Scene("level1", false);
  shell.world.Tick(kFrame);
  EXPECT_EQ(shell.adverts->InterstitialCalls(), 0);
  EXPECT_EQ(shell.world.sceneName(), "level1");
}

TEST_F(SceneLoader, TheFirstAdvertOnTheWayToMainMenuClearsItsFlag) {
  loader->Load_Scene("MainMenu", true);
  // The same call towards level1 leaves this flag true, so both the advert and the destination
  // matter.
  EXPECT_FALSE(Status_Scene::Inst.ADS_first_enter);
}

TEST_F(SceneLoader, StaysForTheRunAndTheAdvertServiceIsStartedOnce) {
  EXPECT_TRUE(shell.adverts->IsInitialized());
  shell.world.LoadSceneNow("menu");  // a second loader and a second start-up component
  shell.world.Tick(kFrame);
  // The same pointer as before the reload shows that the first loader stayed and the newcomer gave
  // way.
  EXPECT_EQ(Kesto_ScenesLoader::Instance.get(), loader);
  EXPECT_EQ(shell.world.FindObjectsOfType<Kesto_ScenesLoader>().size(), 1u);
  EXPECT_EQ(shell.adverts->InitializeCalls(), 1);
}

}  // namespace
}  // namespace game
