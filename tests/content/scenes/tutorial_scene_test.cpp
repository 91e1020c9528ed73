// The tutorial on its real scene: where the enemy and the gesture go on each screen, the
// demonstration's kill with no input, the hand-over to the player, the player's kill and the
// scene chosen afterwards.
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "content/scenes/tutorial_fixture.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/battle/AimTips.hpp"

namespace tutorialtest {
namespace {
using engine::Vec2;

struct ScreenCase {
  const char* name;
  Vec2 screen;
  bool enemy_from_player;  // else the enemy stands at x = 17
  float gesture_x;         // where the gesture centres when it does not follow the player
  float test;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class TutorialScreens : public TutorialTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(TutorialScreens, TheEnemyAndTheGestureArePlacedForTheScreensShape) {
  const ScreenCase& c = GetParam();
  OpenTutorial(c.screen);
  const Vec2 enemy_at = tutorial().enemy_instance->transform().position().xy();
  if (c.enemy_from_player) {
    EXPECT_NEAR(enemy_at.x, PlayerX() + 34, 1e-3);
    EXPECT_NEAR(tutorial().pos.x, PlayerX(), 1e-3);
  } else {
    EXPECT_NEAR(enemy_at.x, 17, 1e-3);
    EXPECT_NEAR(tutorial().pos.x, c.gesture_x, 1e-3);
  }
  EXPECT_NEAR(enemy_at.y, -9.74f, 1e-3);
  EXPECT_EQ(tutorial().test, c.test);
  // The speech bubble waits on the canvas above the enemy's head.
  auto& bubble = *tutorial().enemy_text->gameObject().GetComponent<engine::RectTransform>();
  EXPECT_EQ(bubble.transform().parent()->gameObject().name, "Canvas");
  const Vec2 expected = Pixel(enemy_at + Vec2{0, 7});
  EXPECT_NEAR(bubble.ScreenPosition().x, expected.x, 0.5f);
  EXPECT_NEAR(bubble.ScreenPosition().y, expected.y, 0.5f);
  EXPECT_EQ(game::AimTips::instance->trajectoryPoints.size(), 30u);
}

TEST_P(TutorialScreens, TheDemonstrationKillsTheEnemyWithinAboutSixSecondsWithNoInput) {
  OpenTutorial(GetParam().screen);
  EXPECT_FALSE(tutorial().is_player_can_touch_screen);
  const float took = SecondsUntil([&] { return enemy().isDead; }, 8);
  EXPECT_GT(took, 5.0f);
  EXPECT_LT(took, 6.5f);
  EXPECT_TRUE(tutorial().is_player_can_touch_screen);
  EXPECT_FALSE(tutorial().is_player_learn_to_shoot);
  EXPECT_FALSE(tutorial().tutorial_completed);
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialScreens,
                         ::testing::Values(ScreenCase{"Wide16x9", kWide, true, 0, 1},
                                           ScreenCase{"FourThirds", kFourThirds, false, -15, 1},
                                           ScreenCase{"ThreeHalves", kThreeHalves, false, -11,
                                                      0.7f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialTest, TouchesBeforeTheFirstDemonstrationShotLandsFireNothingAndStopNothing) {
  OpenTutorial();
  Seconds(2);
  ShootLikeTheHand();  // while the hand approaches
  EXPECT_EQ(FlyingArrows(), 0);
  Seconds(2.5f);  // the hand has let go: its arrow is on the way
  ASSERT_EQ(FlyingArrows(), 1);
  ShootLikeTheHand();
  EXPECT_EQ(FlyingArrows(), 1);
  EXPECT_FALSE(tutorial().is_player_learn_to_shoot);
  EXPECT_TRUE(tutorial().hand->activeSelf());
  EXPECT_LT(SecondsUntil([&] { return enemy().isDead; }, 3), 3);
}

TEST_F(TutorialTest, ATouchAfterTheKillHidesTheHandTurnsThePreviewOffAndBringsANewEnemy) {
  OpenTutorial();
  Seconds(kFirstShotLanded);
  engine::GameObject* killed = tutorial().enemy_instance.get();
  ASSERT_TRUE(enemy().isDead);
  Tap();
  EXPECT_TRUE(tutorial().is_player_learn_to_shoot);
  EXPECT_FALSE(tutorial().hand->activeSelf());
  EXPECT_FALSE(tutorial().is_hand_moving);
  EXPECT_FALSE(game::AimTips::instance->show_trajectory);
  EXPECT_EQ(game::AimTips::instance->VisibleDotCount(), 0);
  EXPECT_NE(tutorial().enemy_instance.get(), killed);
  EXPECT_FALSE(enemy().isDead);
  EXPECT_EQ(FlyingArrows(), 0) << "the tap after taking over looses nothing";

  Seconds(4.5f);  // still the player's turn
  EXPECT_TRUE(tutorial().is_player_learn_to_shoot);
  Seconds(1);  // five idle seconds: the hand shows the gesture again
  EXPECT_FALSE(tutorial().is_player_learn_to_shoot);
  EXPECT_TRUE(tutorial().hand->activeSelf());
}

TEST_F(TutorialTest, HoldingADrawnBowIsNotIdle) {
  OpenTutorial();
  Seconds(kFirstShotLanded);
  engine::Input& input = world.System<engine::Input>();
  input.PushFingerDown(0, Pixel({0, -2}));
  Frames(1);
  input.PushFingerMove(0, Pixel({-3, -3}));
  Seconds(6);
  EXPECT_TRUE(tutorial().is_player_learn_to_shoot);
  EXPECT_FALSE(tutorial().hand->activeSelf());
}

TEST_F(TutorialTest,
       ThePlayersKillShowsExcellentThenOpensTheBattleTwoSecondsLaterAndStoresTheFlag) {
  OpenTutorial();
  Seconds(kFirstShotLanded);
  Tap();
  ShootLikeTheHand();
  SecondsUntil([&] { return enemy().isDead; }, 3);
  ASSERT_TRUE(enemy().isDead);
  EXPECT_TRUE(tutorial().tutorial_completed);
  EXPECT_EQ(tutorial().how_to_play_text->text, "Excellent!");
  EXPECT_EQ(tutorial().tutorial_text->text, "");
  Seconds(1.9f);
  EXPECT_EQ(world.sceneName(), "Tutorial");
  EXPECT_FALSE(game::GlobalVariables::tutorial_is_completed);
  Seconds(0.2f);
  // Opened with no scene chosen (from the command line), the lesson leads to the battle.
  EXPECT_EQ(world.sceneName(), "level1");
  EXPECT_TRUE(game::GlobalVariables::tutorial_is_completed);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("tutorial_is_completed"), 1);
}

struct NextSceneCase {
  const char* name;
  const char* chosen;
  const char* opened;
};

void PrintTo(const NextSceneCase& c, std::ostream* os) { *os << c.name; }

class TutorialNextScene : public TutorialTest,
                          public ::testing::WithParamInterface<NextSceneCase> {};

TEST_P(TutorialNextScene, SkipCompletesTheLessonAndOpensTheChosenScene) {
  OpenTutorial();
  world.scenes().Register("TwoPlayers", [](engine::World&) {});
  game::GlobalVariables::next_scene_after_tutorial = GetParam().chosen;
  Seconds(1);
  tutorial().Skip();
  Frames(1);
  EXPECT_EQ(world.sceneName(), GetParam().opened);
  EXPECT_TRUE(game::GlobalVariables::tutorial_is_completed);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("tutorial_is_completed"), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, TutorialNextScene,
                         ::testing::Values(NextSceneCase{"Battle", "level1", "level1"},
                                           NextSceneCase{"Duel", "TwoPlayers", "TwoPlayers"},
                                           NextSceneCase{"NoneChosen", "", "level1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialTest, ACompletedTutorialOpenedAgainTeachesNothing) {
  engine::PlayerPrefs::SetInt("tutorial_is_completed", 1);  // as a start-up would find it
  game::GlobalVariables::tutorial_is_completed = true;
  OpenTutorial();
  Seconds(7);
  EXPECT_FALSE(tutorial().enemy_instance);
  EXPECT_FALSE(tutorial().hand->activeSelf());
  EXPECT_EQ(FlyingArrows(), 0);
}

// Faults of the lesson's flow, each on the path where it showed.

TEST_F(TutorialTest, WhenTheDemonstrationMissesThePlayerMayStillTakeOverOnceTheArrowLands) {
  OpenTutorial();
  Seconds(4);  // the enemy steps under the shot's arc before the hand lets go
  engine::GameObject& standing = *tutorial().enemy_instance;
  standing.transform().SetPosition({PlayerX() + 20, -9.74f, 0});
  Seconds(kFirstShotLanded - 4);
  ASSERT_FALSE(enemy().isDead);
  ASSERT_EQ(FlyingArrows(), 0) << "the arrow has landed";
  EXPECT_TRUE(tutorial().is_player_can_touch_screen);
  Tap();
  EXPECT_TRUE(tutorial().is_player_learn_to_shoot);
  EXPECT_EQ(tutorial().enemy_instance.get(), &standing);
  EXPECT_EQ(tutorial().enemy_text->text, "") << "the demonstration's miss is not the player's";
}

TEST_F(TutorialTest, TakingOverWhileTheHandWaitsToLetGoCancelsItsShotAndItsRepeat) {
  OpenTutorial();
  Seconds(kFirstShotLanded);
  // The second demonstration: the hand ends its drag and waits a quarter second to let go.
  SecondsUntil([&] { return tutorial().IsInvoking("ReleaseHand"); }, 6);
  ASSERT_TRUE(tutorial().is_hand_moving);
  Tap();
  Seconds(3);
  EXPECT_EQ(FlyingArrows(), 0);
  EXPECT_TRUE(tutorial().is_player_learn_to_shoot);
  EXPECT_FALSE(tutorial().hand->activeSelf());
  EXPECT_FALSE(archer().arrow_is_active) << "the bow the hand had drawn is lowered";
}

TEST_F(TutorialTest, TakingOverRemovesOnlyTheDemonstrationsFlyingArrowsAndTheirRemovalIsNoMiss) {
  OpenTutorial();
  Seconds(kFirstShotLanded);
  engine::GameObject& stray =
      world.CreateObject("stray");  // tagged like an arrow, flown by nothing
  stray.tag = "Arrow";
  SecondsUntil([&] { return FlyingArrows() == 1; }, 6);  // the second demonstration's shot
  ASSERT_EQ(FlyingArrows(), 1);
  Tap();
  Frames(2);
  EXPECT_EQ(FlyingArrows(), 0);
  EXPECT_EQ(world.Find("stray"), &stray);
  EXPECT_EQ(tutorial().enemy_text->text, "");
  EXPECT_EQ(tutorial().message_id, 0);
}

}  // namespace
}  // namespace tutorialtest
