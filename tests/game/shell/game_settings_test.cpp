/*
 * Checks how the settings get from the store into the globals and onto the settings screen. The
 * first load of a run reads the stored keys and writes defaults for missing ones; later openings
 * copy the globals and ignore the store. G::is_first_launch separates the two: it is false before
 * the first load and true after it. Tests therefore prepare the store before opening the screen,
 * or call LoadSettings first to get the later path.
 */
#include <gtest/gtest.h>

#include "engine/core/random.hpp"
#include "game/shell/GameSettings.hpp"
#include "game/shell/Status_Scene.hpp"
#include "game/state/GlobalVariables.hpp"
#include "shell_fixture.hpp"

namespace game {
namespace {
using G = GlobalVariables;
using fixtures::ShellWorld;

class SettingsLoading : public ::testing::Test {
 protected:
  // The settings screen as the menu makes it, with `first_run_tip` configured.
  GameSettings& OpenScreen(int first_run_tip = 1, int pictures = 4) {
    shell.world.scenes().Register("menu", [first_run_tip, pictures](engine::World& w) {
      auto& screen = w.CreateObject("Settings").AddComponent<GameSettings>();
      screen.aiming_tip = first_run_tip;
      screen.background_pictures = pictures;
    });
    shell.world.LoadSceneNow("menu");
    return *shell.world.FindObjectOfType<GameSettings>();
  }
  ShellWorld shell;
};

TEST_F(SettingsLoading, AFirstLaunchWritesTheDefaultsAndStoresTheConfiguredTip) {
  // A fixed seed makes the randomly chosen background the same on every run.
  engine::Random::Seed(3);
  GameSettings& screen = OpenScreen(2);
  EXPECT_EQ(ShellWorld::Stored("tutorial_is_completed"), 0);
  EXPECT_EQ(ShellWorld::Stored("player_potision"), 1);
  EXPECT_EQ(ShellWorld::Stored("sound"), 1);
  EXPECT_EQ(ShellWorld::Stored("music"), 1);
  EXPECT_EQ(ShellWorld::Stored("aiming_tip"), 2) << "the next launch must show the same tips";
  EXPECT_EQ(screen.aiming_tip, 2);
  EXPECT_EQ(G::aiming_tip, 2);
  EXPECT_TRUE(G::sound && G::music && G::player_potision);
  EXPECT_FALSE(G::invitation);  // "invitation" is the start-up scene's to write
  const int background = ShellWorld::Stored("background_id");
  EXPECT_GE(background, 1);
  EXPECT_LE(background, 4);
  EXPECT_EQ(G::background_id, background);
  EXPECT_TRUE(G::is_first_launch);
  EXPECT_TRUE(Status_Scene::Inst.MainCamera_orientation);
}

// Picture numbers start at 1, so with two pictures only 1 and 2 are valid. Twenty seeds give an
// off-by-one at either end many chances to show.
TEST_F(SettingsLoading, TheRandomFirstPictureIsOneOfThePicturesThereAre) {
  for (uint32_t seed = 0; seed < 20; ++seed) {
    engine::Random::Seed(seed);
    // Without the stored key a picture has to be drawn again, and clearing the flag below makes
    // LoadSettings act as the first load of a run. With either step left out, later seeds would
    // only repeat the first result.
    engine::PlayerPrefs::DeleteKey("background_id");
    G::is_first_launch = false;
    GameSettings::LoadSettings(1, 2);
    EXPECT_GE(G::background_id, 1);
    EXPECT_LE(G::background_id, 2) << "seed " << seed;
  }
}

TEST_F(SettingsLoading, StoredValuesAreReadOnTheFirstOpening) {
  for (const char* key : {"sound", "music", "player_potision", "invitation"}) engine::PlayerPrefs::SetInt(key, 0);
  engine::PlayerPrefs::SetInt("tutorial_is_completed", 1);
  engine::PlayerPrefs::SetInt("aiming_tip", 2);
  // Zero lies outside the range of the random choice, yet a stored value is kept as it is and not
  // replaced by a draw.
  engine::PlayerPrefs::SetInt("background_id", 0);
  GameSettings& screen = OpenScreen(1);
  EXPECT_FALSE(screen.sound || screen.music || screen.player_potision || screen.invitation);
  EXPECT_FALSE(G::sound || G::music || G::player_potision || G::invitation);
  EXPECT_TRUE(G::tutorial_is_completed);
  EXPECT_EQ(screen.aiming_tip, 2);
  EXPECT_EQ(G::background_id, 0);
  // Follows player_potision, which is stored as 0 here; in the first-launch test it is 1 and the
  // camera flag is true.
  EXPECT_FALSE(Status_Scene::Inst.MainCamera_orientation);
}

TEST_F(SettingsLoading, LaterOpeningsInTheSameRunTakeTheSettingsFromMemory) {
  GameSettings::LoadSettings(1, 4);  // as at start-up
  G::sound = false;                  // switched off by the pause menu, which stores nothing
  G::aiming_tip = 2;
  engine::PlayerPrefs::SetInt("music", 0);  // changed behind the game's back: not read again
  // The screen is configured with tip 0, so the 2 expected below can only come from the global.
  GameSettings& screen = OpenScreen(0);
  EXPECT_FALSE(screen.sound);
  EXPECT_TRUE(screen.music);
  EXPECT_EQ(screen.aiming_tip, 2);
  // Opening the screen writes nothing back: the store still has the default 1 although the global
  // is off.
  EXPECT_EQ(ShellWorld::Stored("sound"), 1);
}

}  // namespace
}  // namespace game
