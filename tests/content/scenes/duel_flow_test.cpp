// The duel's hearts to its result: deaths, the ending's wait for a survivor's last status, bonus
// hearts, and the ways out of the duel.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/scenes/duel_fixture.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/level/BonusHeart.hpp"

namespace dueltest {
namespace {

// A duel written as data: Run turns one step into calls on the scene. The meaning of value depends
// on kind, and player stays 0 for steps that concern nobody in particular.
struct Step {
  enum Kind { kKill, kWait, kBurn, kFreeze, kBonus } kind;
  int player = 0;
  float value = 0;  // seconds to wait, health to burn or freeze with, a bonus arrow's speed
};
// Shares its name with DuelTest::Kill. Inside the fixtures the member is found first and acts at
// once; in the tables at namespace scope this one is found and only describes the step.
Step Kill(int player) { return {Step::kKill, player}; }
// Past the respawn of a killed player.
constexpr Step kRespawned{Step::kWait, 0, 2.1f};
Step Burn(int player, float hp) { return {Step::kBurn, player, hp}; }
Step Freeze(int player, float hp) { return {Step::kFreeze, player, hp}; }
Step Bonus(float velocity_x) { return {Step::kBonus, 0, velocity_x}; }

struct EndingCase {
  const char* name;
  std::vector<Step> steps;
  std::array<int, 2> hearts;
  std::array<int, 2> deaths;
  // The time scale just after the steps: 0.3 while the ending plays in slow motion.
  float time_scale;
  // The result once the end panel is up; empty when the duel goes on.
  std::string result;
};
void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

class DuelEnding : public DuelTest, public ::testing::WithParamInterface<EndingCase> {
 protected:
  void Run(const Step& step) {
    switch (step.kind) {
      // This is the fixture's Kill, which really kills, not the step builder above.
      case Step::kKill: Kill(step.player); break;
      case Step::kWait: Seconds(step.value); break;
      case Step::kBurn:
        // Health is set before the status starts, because it decides the outcome: with 10 the
        // player outlives the burn, with 2 the burn kills.
        health(step.player).hp = step.value;
        health(step.player).InstantlyBurnEnemy();
        break;
      case Step::kFreeze:
        health(step.player).hp = step.value;
        health(step.player).FreezeEnemy();
        break;
      // Raises the hit event itself, without an arrow; the sign of the speed is what tells the
      // listeners who shot.
      case Step::kBonus: game::BonusHeart::OnHit.Raise(step.value); break;
    }
    // Every step ends with a frame, so two kills in a row fall one frame apart and the second
    // arrives while the ending is already under way.
    Frames(1);
  }
};

TEST_P(DuelEnding, HeartsAndDeathsDecideTheResult) {
  const EndingCase& c = GetParam();
  OpenDuel();
  for (const Step& step : c.steps) Run(step);
  // Read before the long wait, because by the end of it the scale is back at 1 in every case.
  EXPECT_FLOAT_EQ(world.time().timeScale, c.time_scale);
  Seconds(4);
  for (int number : {1, 2}) {
    SCOPED_TRACE(number);
    // Players are numbered from 1, the expected arrays from 0.
    EXPECT_EQ(spawner().Hearts(number), c.hearts[number - 1]);
    EXPECT_EQ(spawner().Deaths(number), c.deaths[number - 1]);
  }
  EXPECT_EQ(spawner().Result(), c.result);
  // The panel, the flag and the result text must agree: all set when the duel has ended, none of
  // them when it goes on.
  EXPECT_EQ(spawner().game_over->activeSelf(), !c.result.empty());
  EXPECT_EQ(spawner().is_game_over, !c.result.empty());
  EXPECT_FLOAT_EQ(world.time().timeScale, 1.0f);
}

// Three hearts less two deaths leave one. The wait between the kills lets the new player appear,
// so the second kill does not fall on a body that is already dead.
const std::vector<Step> kRightPlayerOnLastHeart = {Kill(2), kRespawned, Kill(2), kRespawned};
const std::vector<Step> kLeftPlayerDownToLastHeart = {Kill(1), kRespawned, Kill(1), kRespawned};

// Takes the first list by value, so the shared constants stay unchanged and calls can be nested:
// two four-step openings and a two-step finish make ten steps.
std::vector<Step> Then(std::vector<Step> steps, const std::vector<Step>& more) {
  steps.insert(steps.end(), more.begin(), more.end());
  return steps;
}

// Traced for the survivor cases: the right player loses two hearts and the left one two, then the
// burn starts and the left one dies for the third time. That gives deaths {3, 2} and hearts {0, 1}
// if the burn is outlived, {3, 3} and {0, 0} if not. Five bonuses on three hearts would make
// eight, and the count stops at seven.
INSTANTIATE_TEST_SUITE_P(
    Table, DuelEnding,
    ::testing::Values(
        EndingCase{"OneDeathCostsOneHeart", {Kill(1)}, {2, 3}, {1, 0}, 1.0f, ""},
        EndingCase{"RightPlayerOutOfHeartsLeftWins", Then(kRightPlayerOnLastHeart, {Kill(2)}), {3, 0}, {0, 3}, 0.3f,
                   "Player 1 wins!"},
        EndingCase{"BothLoseTheirLastHeartTogether",
                   Then(Then(kLeftPlayerDownToLastHeart, kRightPlayerOnLastHeart), {Kill(1), Kill(2)}), {0, 0}, {3, 3},
                   0.3f, "Nobody wins!"},
        // The survivor is counted out while the fire burns; it lives through it and has won.
        EndingCase{"ASurvivorWhoOutlivesItsBurnWins",
                   Then(Then(kRightPlayerOnLastHeart, kLeftPlayerDownToLastHeart), {Burn(2, 10), Kill(1)}), {0, 1},
                   {3, 2}, 1.0f, "Player 2 wins!"},
        EndingCase{"ASurvivorKilledByItsBurnMeansNobodyWins",
                   Then(Then(kRightPlayerOnLastHeart, kLeftPlayerDownToLastHeart), {Burn(2, 2), Kill(1)}), {0, 0},
                   {3, 3}, 1.0f, "Nobody wins!"},
        EndingCase{"AFrozenSurvivorWithHealthLeftGetsTheSlowMotion",
                   Then(Then(kRightPlayerOnLastHeart, kLeftPlayerDownToLastHeart), {Freeze(2, 2), Kill(1)}), {0, 1},
                   {3, 2}, 0.3f, "Player 2 wins!"},
        EndingCase{"ABonusShotLeftwardsGoesToTheRightPlayer", {Bonus(-5)}, {3, 4}, {0, 0}, 1.0f, ""},
        EndingCase{"ABonusShotRightwardsGoesToTheLeftPlayer", {Bonus(5)}, {4, 3}, {0, 0}, 1.0f, ""},
        EndingCase{"ABonusWithoutHorizontalSpeedGoesToNobody", {Bonus(0)}, {3, 3}, {0, 0}, 1.0f, ""},
        EndingCase{"BonusHeartsStopAtSeven", {Bonus(5), Bonus(5), Bonus(5), Bonus(5), Bonus(5)}, {7, 3}, {0, 0},
                   1.0f, ""},
        EndingCase{"APlayerOutOfHeartsGainsNoBonus", Then(kRightPlayerOnLastHeart, {Kill(2), Bonus(-5)}), {3, 0},
                   {0, 3}, 0.3f, "Player 1 wins!"}),
    [](const auto& info) { return std::string(info.param.name); });

// The blink is tied to having exactly one heart: off at two, on at one, off again when a bonus
// brings the count back to two.
TEST_F(DuelTest, TheLastHeartBlinksUntilABonusHeartComes) {
  OpenDuel();
  Kill(1);
  Frames(1);
  EXPECT_FALSE(spawner().player_1_heart_1_anim->enabled());
  Seconds(2.1f);
  Kill(1);
  Frames(1);
  ASSERT_EQ(spawner().Hearts(1), 1);
  EXPECT_TRUE(spawner().player_1_heart_1_anim->enabled());
  EXPECT_FALSE(spawner().player_1_hearts[1]->activeSelf());
  Seconds(0.2f);  // mid-swell
  // No frame runs between this and the checks, so the listener must update the hearts and the
  // icons within the call. A positive speed credits the left player.
  game::BonusHeart::OnHit.Raise(5);
  EXPECT_FALSE(spawner().player_1_heart_1_anim->enabled());
  // The blink was stopped in the middle of its swell, so the icon has to be put back to its normal
  // size or it would stay enlarged.
  EXPECT_EQ(spawner().player_1_hearts[0]->transform().localScale().x, 1.0f);
  EXPECT_TRUE(spawner().player_1_hearts[1]->activeSelf());
}

// Repeats the loading part of OpenDuel because the counts have to be set after the scene is loaded
// but before its first frame, when they are taken over.
TEST_F(DuelTest, MoreStartingHeartsThanIconsAreCutToTheIcons) {
  content::Install(world);
  ASSERT_TRUE(world.LoadSceneNow("TwoPlayers"));
  spawner().player_1_hearts_count = 9;
  spawner().player_2_hearts_count = -2;
  Frames(2);
  EXPECT_EQ(spawner().Hearts(1), 7);
  // The lower end is cut as well: -2 becomes 0 hearts with all icons hidden.
  EXPECT_EQ(spawner().Hearts(2), 0);
  for (const auto& icon : spawner().player_1_hearts) EXPECT_TRUE(icon->activeSelf());
  for (const auto& icon : spawner().player_2_hearts) EXPECT_FALSE(icon->activeSelf());
  // Nine hearts would have hidden an icon that does not exist; the count falls on the icons.
  Kill(1);
  Frames(1);
  EXPECT_EQ(spawner().Hearts(1), 6);
  EXPECT_FALSE(spawner().player_1_hearts[6]->activeSelf());
}

TEST_F(DuelTest, ARespawnComesOnTheOwnColumnShieldedAndTakesTheFingers) {
  OpenDuel();
  // After the kill this pointer is only compared, not followed; the spawner's instance must have
  // become another object.
  const engine::GameObject* first = &player(2);
  const float column = first->transform().position().x;
  Kill(2);
  Seconds(2.1f);
  ASSERT_NE(&player(2), first);
  EXPECT_FLOAT_EQ(player(2).transform().position().x, column);
  // The height may vary within this range, while the column has to match exactly.
  EXPECT_GE(player(2).transform().position().y, -9.74f);
  EXPECT_LE(player(2).transform().position().y, 3.0f);
  EXPECT_TRUE(controller(2).energy_shield->is_active);
  EXPECT_FALSE(health(2).isDead);
  // The touch system keeps its own reference to the controller and must be given the new one, or
  // the fingers would go on steering the dead player.
  EXPECT_EQ(world.FindObjectOfType<game::Multi_Touch_System_K>()->Player_2.get(), &controller(2));
}

TEST_F(DuelTest, ADeadPlayersBodyAndTheBowItDroppedAreGoneFourSecondsLater) {
  OpenDuel();
  // References are taken before the kill, since player(1) returns the new player after the
  // respawn. They test false once their object is destroyed, which is how the checks below see it
  // go.
  const engine::Ref<engine::GameObject> body = &player(1);
  const engine::Ref<engine::GameObject> bow = controller(1).bow;
  const engine::Ref<engine::GameObject> platform = health(1).p_dead->platform;
  Kill(1);
  Seconds(1);
  ASSERT_TRUE(bow);
  EXPECT_FALSE(bow->transform().IsChildOf(body->transform()));  // dropped
  // 2.2 s after the death the platform is gone but the body is still there; at 4.2 s both the body
  // and the bow are gone.
  Seconds(1.2f);
  EXPECT_FALSE(platform);
  EXPECT_TRUE(body);
  Seconds(2);
  EXPECT_FALSE(body);
  EXPECT_FALSE(bow);
}

class DuelCorpse : public DuelTest, public ::testing::WithParamInterface<int> {};

// The right player is built mirrored; its body must fall as the left one's does, not be flung.
TEST_P(DuelCorpse, FallsWhereItsPlayerStood) {
  const int number = GetParam();
  OpenDuel();
  Seconds(1);
  const engine::Ref<engine::GameObject> body = health(number).body_trs;
  ASSERT_TRUE(body);
  const engine::Vec2 stood = body->transform().position().xy();
  Kill(number);
  // It topples over where it stood and its platform drops it to the ground; it never rises.
  float farthest = 0, highest = 0;
  for (int frame = 0; frame < 200 && body; ++frame) {
    Frames(1);
    const engine::Vec2 at = body->transform().position().xy();
    farthest = std::max(farthest, std::abs(at.x - stood.x));
    highest = std::max(highest, at.y - stood.y);
  }
  EXPECT_LT(farthest, 4.5f);
  EXPECT_LT(highest, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Players, DuelCorpse, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? std::string("Left") : std::string("Right"); });

// Once a player is out of hearts the end owns the screen, as the battle's game over does: the
// back key neither pauses its slow motion nor lays "Paused" over the result panel.
TEST_F(DuelTest, ThePauseIsIgnoredOnceTheEndHasBegun) {
  OpenDuel();
  for (int life = 0; life < 3; ++life) {
    Kill(1);
    Seconds(2.1f);
  }
  ASSERT_TRUE(spawner().is_game_over);
  auto& pause = *game::PauseGame::instance;
  for (bool panel_shown : {false, true}) {
    SCOPED_TRACE(panel_shown ? "over the result panel" : "in the slow motion");
    if (panel_shown) Seconds(1.5f);
    const float scale = world.time().timeScale;
    pause.Pause();
    Frames(1);
    EXPECT_FALSE(pause.isPaused);
    EXPECT_FALSE(pause.pause_panel->activeSelf());
    EXPECT_FLOAT_EQ(world.time().timeScale, scale);
  }
  EXPECT_TRUE(spawner().game_over->activeSelf());
  EXPECT_FLOAT_EQ(world.time().timeScale, 1.0f);
}

// Each player's name stands on their own side under their hearts; the pause button between
// the rows sits at the middle of the top edge.
TEST_F(DuelTest, NamesThePlayersByTheirHeartsAndCentresThePauseButton) {
  OpenDuel();
  const auto rect = [&](const char* name) {
    return world.Find(name)->GetComponent<engine::RectTransform>()->ScreenRect();
  };
  const float middle = 1920 / 2.0f;
  for (int number : {1, 2}) {
    SCOPED_TRACE(number);
    const std::string prefix = "P" + std::to_string(number) + "_";
    const engine::GameObject* name = world.Find(prefix + "Name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetComponent<engine::Text>()->text, "Player " + std::to_string(number));
    const engine::Rect label = rect((prefix + "Name").c_str());
    const engine::Rect hearts = rect((prefix + "Hearts").c_str());
    EXPECT_EQ(label.max.x < middle, number == 1);
    EXPECT_EQ(label.min.x > middle, number == 2);
    EXPECT_GT(label.min.y, hearts.min.y);  // below the hearts, the origin top-left
  }
  const engine::Rect pause = rect("Pause");
  EXPECT_NEAR((pause.min.x + pause.max.x) / 2, middle, 1.0f);
}

struct ExitCase {
  const char* name;
  // A pointer to the button's handler, so one test body can run either way out.
  void (game::PauseGame::*button)();
  const char* scene;
};
void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class DuelExit : public DuelTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(DuelExit, LeavesFromThePausedDuelWithTimeRunning) {
  OpenDuel();
  auto& pause = *game::PauseGame::instance;
  // Pausing first is what gives the last check its meaning: the scene that follows must not
  // inherit a stopped clock.
  pause.Pause();
  Frames(1);
  (pause.*GetParam().button)();
  Frames(2);
  EXPECT_EQ(world.sceneName(), GetParam().scene);
  EXPECT_FLOAT_EQ(world.time().timeScale, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Buttons, DuelExit,
                         ::testing::Values(ExitCase{"RestartOpensANewDuel", &game::PauseGame::ReloadTwoPlayer, "TwoPlayers"},
                                           ExitCase{"MainMenuOpensTheMenu", &game::PauseGame::ExitTwoPlayer, "level0"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dueltest
