/*
 * Runs the start-up scene in a bare world and checks its two jobs: moving on to level0 after three
 * seconds, and settling the invitation setting. The fixture only registers InitScene, so each test
 * can prepare the store and globals before loading it.
 */
#include <gtest/gtest.h>

#include "game/shell/Init_Controller.hpp"
#include "game/state/GlobalVariables.hpp"
#include "shell_fixture.hpp"

namespace game {
namespace {
using fixtures::ShellWorld;

class StartUpScene : public ::testing::Test {
 protected:
  StartUpScene() {
    shell.world.scenes().Register("InitScene", [](engine::World& w) {
      w.CreateObject("Init_Controller").AddComponent<Init_Controller>();
    });
  }
  ShellWorld shell{{"start", "level0"}};
};

TEST_F(StartUpScene, OpensTheMenuAfterThreeSecondsOfRealTimeEvenWithTheGamePaused) {
  shell.world.LoadSceneNow("InitScene");
  // Stops scaled time, so a delay counted in game time would never end.
  shell.world.time().timeScale = 0;
  shell.Seconds(2.9f);
  EXPECT_EQ(shell.world.sceneName(), "InitScene");
  // Brings the total to about 3.05 s, just past the three-second mark.
  shell.Seconds(0.15f);
  EXPECT_EQ(shell.world.sceneName(), "level0");
}

struct InvitationCase {
  const char* name;
  int stored;  // -1: missing
  int stored_after;
  bool invitation;
};
void PrintTo(const InvitationCase& c, std::ostream* out) { *out << c.name; }

class InvitationKey : public StartUpScene, public ::testing::WithParamInterface<InvitationCase> {};

TEST_P(InvitationKey, IsWrittenOnWhenMissingAndReadOtherwise) {
  const InvitationCase& c = GetParam();
  if (c.stored >= 0) engine::PlayerPrefs::SetInt("invitation", c.stored);
  // Starts from the opposite of the expected value, so the check passes only if the controller
  // really assigns it.
  GlobalVariables::invitation = !c.invitation;  // as the start-up loading may have left it
  shell.world.LoadSceneNow("InitScene");
  EXPECT_EQ(ShellWorld::Stored("invitation"), c.stored_after);
  EXPECT_EQ(GlobalVariables::invitation, c.invitation);
}

// A stored 2 reads as off and is left in place; of the stored values tried, only 1 means on.
INSTANTIATE_TEST_SUITE_P(Stored, InvitationKey,
                         ::testing::Values(InvitationCase{"Missing", -1, 1, true}, InvitationCase{"Off", 0, 0, false},
                                           InvitationCase{"On", 1, 1, true}, InvitationCase{"Damaged", 2, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
