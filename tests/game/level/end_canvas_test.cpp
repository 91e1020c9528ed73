// The end-of-battle canvas and its double-coins panel: the figures they show are the figures the
// save holds, also for coins that come in after the canvas opened.
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/ui/text.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/gear/Player_statistics.hpp"
#include "game/level/GameInventoryPanel.hpp"
#include "game/level/ScoreController.hpp"
#include "support/fresh_run.hpp"

namespace game {
namespace {
using engine::PlayerPrefs;

class EndCanvas : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetQuiet(true);
    // The three labels are attached before the first tick, so they are in place when a test opens
    // the canvas.
    score.score_text_in_game_over_panel = &Label("score_text_in_game_over_panel");
    score.money_count_text = &Label("money_count_text");
    score.double_money_count_text = &Label("double_money_count_text");
    world.Tick(1.0f / 60);
  }
  void TearDown() override { engine::Log::SetQuiet(false); }
  engine::Text& Label(const char* name) { return world.CreateObject(name).AddComponent<engine::Text>(); }

  // Members are built in this order: the run comes first so that prefs and statistics are ready,
  // then the world, then the two components whose initializers create objects in it.
  testsupport::FreshRun run;
  engine::World world;
  GameInventoryPanel& panel = world.CreateObject("GameInventoryPanel").AddComponent<GameInventoryPanel>();
  ScoreController& score = world.CreateObject("ScoreController").AddComponent<ScoreController>();
};

// Opening the canvas shows the plain 12, and the reward turns it into 24 on the label, in the
// balance and in the lifetime total. The 5 late coins are paid once and not doubled, so all three
// end at 29.
TEST_F(EndCanvas, TheDoubledPanelShowsTheDoubledCoinsAndLaterCoinsArePaidOnce) {
  panel.AddCoins(12);
  panel.SaveInventory();
  score.ShowGameOverCanvas();
  EXPECT_EQ(score.double_money_count_text->text, "12");
  score.GiveRewardToPlayer();
  EXPECT_EQ(score.double_money_count_text->text, "24");
  EXPECT_EQ(PlayerPrefs::GetInt("money_count"), 24);
  EXPECT_EQ(PlayerPrefs::GetInt("total_money_earned"), 24);

  panel.AddCoins(5);  // an arrow that was still flying
  score.GiveRewardToPlayer2();
  EXPECT_EQ(score.money_count_text->text, "29");
  EXPECT_EQ(PlayerPrefs::GetInt("money_count"), 29);
  EXPECT_EQ(PlayerPrefs::GetInt("total_money_earned"), 29);
  EXPECT_EQ(PlayerInventory::money_count, 29);
}

// The canvas opens on a battle with no points and no coins, so each figure checked at the end must
// come from what happens afterwards.
TEST_F(EndCanvas, AKillWhileTheCanvasIsOpenReachesTheCanvasTheBestScoreAndTheSave) {
  panel.SaveInventory();
  score.ShowGameOverCanvas();
  EXPECT_EQ(score.score_text_in_game_over_panel->text, "Score: 0");
  // Kill and coins are put in before AddPoint, since the checks that follow expect the canvas and
  // the save to be up to date once that call returns.
  ++Player_statistics::kills_count;
  panel.AddCoins(3);
  score.AddPoint();
  EXPECT_EQ(score.score_text_in_game_over_panel->text, "Score: 1");
  EXPECT_EQ(score.money_count_text->text, "3");
  EXPECT_EQ(PlayerPrefs::GetInt("money_count"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("b_qar") + PlayerPrefs::GetInt("b_qar_k"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("total_kills"), 1);
  // The late kill and coins are folded into the totals of a battle already counted, so the deaths
  // stay at 1 instead of rising with a second fold.
  EXPECT_EQ(PlayerPrefs::GetInt("total_deaths"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("total_money_earned"), 3);
  EXPECT_EQ(panel.CreditedCoins(), 3);
}

}  // namespace
}  // namespace game
