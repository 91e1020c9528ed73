/*
 * Starts the shell at its first scene under a chosen region code and checks whether the player is
 * asked for consent, what is stored and which scene follows. The table runs one launch per region
 * and answer; the single tests cover relaunches, the policy link and the timed way to the menu.
 * Each opens the scene and steps two frames before it looks or taps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/links.hpp"
#include "game/shell/Status_Scene.hpp"
#include "shell_scene_fixture.hpp"

namespace content {
namespace {
using fixtures::ShellScene;

struct ConsentCase {
  const char* name;
  const char* region;
  std::vector<std::string> taps;  // in order, on the consent panel
  bool panel;                     // the panel shows at the end
  const char* scene;
  // 0 while the panel waits for an answer, 1 once the question is settled, even where it was never
  // asked.
  int gdpr;                // stored, -1 when missing
  // Runs opposite to the consent: 1 after a refusal, 0 after a given or assumed yes.
  int visibl_toggle;       // "visiblToggleAdMob", -1 when missing
  bool personalised;       // the consent flag held for the run
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const ConsentCase& c, std::ostream* out) { *out << c.name; }

class ConsentByRegion : public ::testing::TestWithParam<ConsentCase> {};

TEST_P(ConsentByRegion, AsksOnlyWhereRequiredAndStoresTheAnswer) {
  const ConsentCase& c = GetParam();
  ShellScene game(c.region);
  game.Open(kFirstScene);
  game.Frames(2);
  for (const std::string& tap : c.taps) game.Tap(tap);
  EXPECT_EQ(game.Shown("GDPR_Panel"), c.panel);
  EXPECT_EQ(game.Scene(), c.scene);
  EXPECT_EQ(ShellScene::Stored("gdpr"), c.gdpr);
  EXPECT_EQ(ShellScene::Stored("visiblToggleAdMob"), c.visibl_toggle);
  EXPECT_EQ(game::Status_Scene::Inst.GetAcces_GDPR(), c.personalised);
}

// The switch starts on, so Submit alone stores 0, and one tap on PersonalisedAds before it stores
// 1.
INSTANTIATE_TEST_SUITE_P(
    Regions, ConsentByRegion,
    ::testing::Values(
        ConsentCase{"FirstLaunchInGermanyAsks", "DE", {}, true, "Consent", 0, -1, true},
        ConsentCase{"GermanyAnswersNo", "DE", {"No"}, false, "InitScene", 1, 1, false},
        ConsentCase{"GermanyAnswersYes", "DE", {"Yes"}, false, "InitScene", 1, 0, true},
        ConsentCase{"SubmitWithTheSwitchOn", "FR", {"Submit"}, false, "InitScene", 1, 0, true},
        ConsentCase{"SubmitWithTheSwitchOff", "FR", {"PersonalisedAds", "Submit"}, false, "InitScene", 1, 1, false},
        ConsentCase{"FirstLaunchInTheUsAssumesConsent", "US", {}, false, "InitScene", 1, 0, true},
        ConsentCase{"NoRegionCountsAsOutsideTheList", "", {}, false, "InitScene", 1, 0, true},
        ConsentCase{"RegionsCompareExactly", "de", {}, false, "InitScene", 1, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConsentRelaunch, ClosingOnThePanelAsksAgainAndAnAnswerIsNeverAskedAgain) {
  ShellScene game("DE");
  game.Open(kFirstScene);
  game.Frames(2);
  ASSERT_TRUE(game.Shown("GDPR_Panel"));

  game.Restart();  // closed on the panel
  game.Open(kFirstScene);
  game.Frames(2);
  EXPECT_TRUE(game.Shown("GDPR_Panel"));
  EXPECT_EQ(ShellScene::Stored("gdpr"), 0);
  game.Tap("No");

  game.Restart();
  game.Open(kFirstScene);
  game.Frames(2);
  EXPECT_EQ(game.Scene(), "InitScene");
  // An unanswered launch holds this flag true, so false here tells the refusal from the default.
  EXPECT_FALSE(game::Status_Scene::Inst.GetAcces_GDPR());  // the refusal is read back
}

TEST(ConsentPanel, ThePrivacyPolicyOpensInTheBrowserAndTheQuestionStays) {
  ShellScene game("DE");
  game.Open(kFirstScene);
  game.Frames(2);
  game.Tap("PrivacyPolicy");
  // Stops the test on an empty list, before the index below reads past it.
  ASSERT_EQ(game.device->OpenedUrls().size(), 1u);
  EXPECT_EQ(game.device->OpenedUrls()[0], kPrivacyPolicyUrl);
  EXPECT_TRUE(game.device->OpenedUrls()[0].ends_with("/private-policy.html"));
  EXPECT_TRUE(game.Shown("GDPR_Panel"));
}

TEST(PlainStart, GoesFromTheConsentSceneThroughTheTitleToTheMenuInThreeSeconds) {
  ShellScene game("US");
  game.Open(kFirstScene);
  game.Frames(2);
  ASSERT_EQ(game.Scene(), "InitScene");
  // 2.8 s falls just short of the change and 0.4 s more passes it, which brackets the three
  // seconds.
  game.Seconds(2.8f);
  EXPECT_EQ(game.Scene(), "InitScene");
  game.Seconds(0.4f);
  EXPECT_EQ(game.Scene(), "level0");
}

}  // namespace
}  // namespace content
