// What the enemy and the hint line say to the player's hits and misses once the player has taken
// over: random taunts, "Finish him!" after a wound, the silent miss, the four shouts, and one
// answer for misses that come close together.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "content/scenes/tutorial_fixture.hpp"
#include "content/templates/tutorial_templates.hpp"
#include "engine/ui/rect_transform.hpp"

namespace tutorialtest {
namespace {
using engine::Vec2;

constexpr std::array<const char*, 4> kTaunts = {"You missed!", "Try again!", "Almost hit!",
                                                "I'm still here!"};
constexpr const char* kAnyTaunt = "*";

enum class Shot { kMiss, kArm, kNone };

struct Step {
  float wait_before;
  Shot shot;
  const char* bubble;  // what the speech bubble says just after: "" none, "*" any taunt
  int message_id;
};

struct TauntCase {
  const char* name;
  std::vector<Step> steps;
  const char* hint = "";
};

void PrintTo(const TauntCase& c, std::ostream* os) { *os << c.name; }

class TutorialTaunts : public TutorialTest, public ::testing::WithParamInterface<TauntCase> {
 protected:
  void TakeOver() {
    OpenTutorial();
    Seconds(kFirstShotLanded);
    Tap();
    ASSERT_TRUE(tutorial().is_player_learn_to_shoot);
  }
  // Each shot comes with a touch, as the player's would, so the turn stays the player's.
  // A tutorial arrow removed without sticking anywhere, as one that flew off the field.
  void Miss() {
    Tap();
    engine::GameObject* arrow = world.Instantiate(content::TutorialArrowTemplate(), {0, 20, 0}, 0);
    world.Destroy(arrow);
  }
  // A tutorial arrow whose tip is already in the enemy's bow arm.
  void HitTheArm() {
    Tap();
    const engine::GameObject* arm = world.Find("L_arm_part_zone");
    ASSERT_NE(arm, nullptr);
    const Vec2 elbow = arm->transform().position().xy();
    world.Instantiate(content::TutorialArrowTemplate(), {elbow - Vec2{2, 0}, 0}, 0);
  }
};

TEST_P(TutorialTaunts, TheEnemyAnswersEachShotInTurn) {
  TakeOver();
  for (size_t i = 0; i < GetParam().steps.size(); ++i) {
    const Step& step = GetParam().steps[i];
    Seconds(step.wait_before);
    if (step.shot == Shot::kMiss) Miss();
    if (step.shot == Shot::kArm) HitTheArm();
    Frames(3);
    const std::string said = tutorial().enemy_text->text;
    if (std::string(step.bubble) == kAnyTaunt) {
      EXPECT_NE(std::find(kTaunts.begin(), kTaunts.end(), said), kTaunts.end())
          << "step " << i << ": " << said;
    } else {
      EXPECT_EQ(said, step.bubble) << "step " << i;
    }
    EXPECT_EQ(tutorial().message_id, step.message_id) << "step " << i;
  }
  EXPECT_EQ(tutorial().tutorial_text->text, GetParam().hint);
  EXPECT_FALSE(tutorial().tutorial_completed);
}

std::vector<Step> SpacedMisses() {
  std::vector<Step> steps;
  for (int miss = 1; miss <= 10; ++miss) steps.push_back({1.2f, Shot::kMiss, kAnyTaunt, miss});
  steps.push_back({1.2f, Shot::kMiss, "", 11});
  const char* shouts[] = {"DO IT!", "COME ON!", "KIll ME!", "I AM HERE!"};
  for (int i = 0; i < 4; ++i) steps.push_back({1.2f, Shot::kMiss, shouts[i], 12 + i});
  steps.push_back({1.2f, Shot::kMiss, kAnyTaunt, 16});
  return steps;
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, TutorialTaunts,
    ::testing::Values(TauntCase{"MissesASecondApartTauntThenFallSilentThenShout", SpacedMisses()},
                      TauntCase{"AWoundIsFinishHimThenASilentMissThenDoIt",
                                {{0, Shot::kArm, "", 10},
                                 {1.2f, Shot::kMiss, "", 11},
                                 {1.2f, Shot::kMiss, "DO IT!", 12}},
                                "Finish him!"},
                      TauntCase{"TwoMissesWithinASecondGetOneAnswer",
                                {{0, Shot::kMiss, kAnyTaunt, 1},
                                 {0.5f, Shot::kMiss, kAnyTaunt, 1},
                                 {0.5f, Shot::kNone, "", 1},
                                 {0.3f, Shot::kMiss, kAnyTaunt, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialTest, TheSpeechBubblePopsUpForASecondAndShrinksAway) {
  OpenTutorial();
  Seconds(kFirstShotLanded);
  Tap();
  auto& bubble = tutorial().enemy_text->transform();
  EXPECT_EQ(bubble.localScale().x, 0);
  world.Destroy(world.Instantiate(content::TutorialArrowTemplate(), {0, 20, 0}, 0));
  Seconds(0.3f);
  EXPECT_NEAR(bubble.localScale().x, 1, 1e-4);
  Seconds(1.0f);
  EXPECT_EQ(bubble.localScale().x, 0);
  EXPECT_EQ(tutorial().enemy_text->text, "");
}

TEST_F(TutorialTest, ASecondWoundKillsAndNeitherShotIsTaunted) {
  OpenTutorial();
  Seconds(kFirstShotLanded);
  Tap();
  for (int wound = 0; wound < 2; ++wound) {
    const Vec2 elbow = world.Find("L_arm_part_zone")->transform().position().xy();
    world.Instantiate(content::TutorialArrowTemplate(), {elbow - Vec2{2, 0}, 0}, 0);
    Frames(3);
  }
  EXPECT_TRUE(enemy().isDead);
  EXPECT_TRUE(tutorial().tutorial_completed);
  EXPECT_EQ(tutorial().how_to_play_text->text, "Excellent!");
  EXPECT_EQ(tutorial().tutorial_text->text, "");
  EXPECT_EQ(tutorial().enemy_text->text, "");
}

}  // namespace
}  // namespace tutorialtest
