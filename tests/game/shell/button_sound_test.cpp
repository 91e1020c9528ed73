/*
 * Checks the menu button's click and the actions that wait for it: opening a scene, quitting the
 * game and going by way of the tutorial. The fixture loads a scene whose button plays a clip of
 * known length, and the tests look at the state shortly before and shortly after that clip ends.
 * Sound and tutorial flags are shared globals, so tests set those they depend on before calling
 * the button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/ButtonSound.hpp"
#include "game/state/GlobalVariables.hpp"
#include "shell_fixture.hpp"

namespace game {
namespace {
using fixtures::ShellWorld;

constexpr float kClickSeconds = 0.25f;

class MenuClick : public ::testing::Test {
 protected:
  MenuClick() {
    shell.world.scenes().Register("level0", [this](engine::World& w) {
      sound = &w.CreateObject("ButtonSound").AddComponent<ButtonSound>();
      sound->click_sound = &click;
    });
    shell.world.LoadSceneNow("level0");
    GlobalVariables::sound = true;
  }
  // 11025 samples over 0.25 s is a rate of 44100 per second. The clip is declared before the shell
  // and so destroyed after it, which keeps the button's pointer to it valid for as long as the
  // world exists.
  engine::AudioClip click = engine::AudioClip::FromMono("click", std::vector<float>(11025, 0.1f));  // 0.25 s
  // Tutorial is left out of this list, so a test that wants the detour has to register that scene
  // itself.
  ShellWorld shell{{"start", "level1", "TwoPlayers"}};
  ButtonSound* sound = nullptr;
};

TEST_F(MenuClick, MeasuresTheClipAndPlaysOnlyWithSoundOnAndNotOverItself) {
  EXPECT_FLOAT_EQ(sound->clip_durection, kClickSeconds);
  sound->PlaySound();
  // Comes while the first click is still sounding, so it adds no play. The later wait of 0.3 s
  // outlasts the 0.25 s clip, and the next call counts again.
  sound->PlaySound();
  EXPECT_EQ(shell.audio->PlayCount("click"), 1);
  shell.Seconds(0.3f);
  sound->PlaySound();
  EXPECT_EQ(shell.audio->PlayCount("click"), 2);
  shell.Seconds(0.3f);
  GlobalVariables::sound = false;
  sound->PlaySound();
  EXPECT_EQ(shell.audio->PlayCount("click"), 2);
}

TEST_F(MenuClick, TheSceneOpensOnceTheClickIsOverInRealTimeEvenWhilePaused) {
  GlobalVariables::tutorial_is_completed = true;
  shell.world.time().timeScale = 0;
  sound->PlaySoundAndLoadScene("level1");
  // At 0.2 s the clip is still running and the scene must not have changed; the next 0.1 s takes
  // it past 0.25 s. With the time scale at 0, a wait in game time would never end.
  shell.Seconds(0.2f);
  EXPECT_EQ(shell.world.sceneName(), "level0");
  shell.Seconds(0.1f);
  EXPECT_EQ(shell.world.sceneName(), "level1");
}

TEST_F(MenuClick, ExitingWaitsForTheClickInGameTimeThenQuits) {
  sound->PlaySoundAndExitGame();
  shell.Seconds(0.2f);
  EXPECT_FALSE(shell.device->QuitRequested());
  shell.Seconds(0.1f);
  EXPECT_TRUE(shell.device->QuitRequested());
}

// opened is the scene expected right after the click, which differs from target when the tutorial
// steps in.
struct DetourCase {
  const char* name;
  const char* target;
  bool tutorial_registered;
  bool tutorial_completed;
  const char* opened;
  const char* next_after_tutorial;  // "" when no detour
};
void PrintTo(const DetourCase& c, std::ostream* out) { *out << c.name; }

class TutorialDetour : public MenuClick, public ::testing::WithParamInterface<DetourCase> {};

TEST_P(TutorialDetour, BattlesGoThroughTheTutorialOnlyWhileItIsThereAndNotCompleted) {
  const DetourCase& c = GetParam();
  // An empty scene is enough, since the test looks at its name alone.
  if (c.tutorial_registered) shell.world.scenes().Register("Tutorial", [](engine::World&) {});
  GlobalVariables::tutorial_is_completed = c.tutorial_completed;
  sound->PlaySoundAndLoadScene(c.target);
  shell.Seconds(0.3f);
  EXPECT_EQ(shell.world.sceneName(), c.opened);
  EXPECT_EQ(GlobalVariables::next_scene_after_tutorial, c.next_after_tutorial);
  EXPECT_EQ(GlobalVariables::status_show_tutorial_scene, std::string(c.next_after_tutorial) != "");
}

// A first battle opens Tutorial and remembers level1 as the scene to go to next, and a duel does
// the same with TwoPlayers. A missing tutorial scene, a completed tutorial or a target such as
// start leads straight to the target, with nothing remembered.
INSTANTIATE_TEST_SUITE_P(
    Targets, TutorialDetour,
    ::testing::Values(DetourCase{"BattleWithoutATutorialScene", "level1", false, false, "level1", ""},
                      DetourCase{"FirstBattle", "level1", true, false, "Tutorial", "level1"},
                      DetourCase{"FirstDuel", "TwoPlayers", true, false, "Tutorial", "TwoPlayers"},
                      DetourCase{"BattleAfterTheTutorial", "level1", true, true, "level1", ""},
                      DetourCase{"OtherScenesNever", "start", true, false, "start", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
