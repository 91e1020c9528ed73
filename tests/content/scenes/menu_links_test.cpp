// The main menu's outside links, privacy pop-up and sharing, tapped as a player would.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/links.hpp"
#include "content/tuning/shell_tuning.hpp"
#include "engine/ui/toggle.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/shell/My_NativeShare.hpp"
#include "game/shell/SocialButtons.hpp"
#include "game/shell/Status_Scene.hpp"
#include "shell_scene_fixture.hpp"

namespace content {
namespace {
namespace fs = std::filesystem;
using fixtures::ShellScene;

// SisterAppsShown walks this list in order, so the vectors the tests compare must name the buttons
// in the same order.
constexpr const char* kSisterButtons[] = {"app1_bt", "app2_bt", "app3_bt", "app4_bt"};

class MenuLinks : public ::testing::Test {
 protected:
  // The menu of a later launch, on a save seeded with `keys`.
  void OpenMenu(std::initializer_list<std::pair<const char*, int>> keys = {}) {
    // The keys are stored before the restart, so the relaunched game already finds them in its
    // save when the menu loads.
    for (const auto& [key, value] : keys) engine::PlayerPrefs::SetInt(key, value);
    game.Restart();
    game.Open("level0");
    // The scene needs frames before it is checked: the link buttons settle whether to show after
    // loading, which the test of unusable addresses relies on.
    game.Frames(2);
  }
  // The sister-app buttons on screen.
  std::vector<std::string> SisterAppsShown() const {
    std::vector<std::string> shown;
    for (const char* name : kSisterButtons) {
      if (game.Shown(name)) shown.push_back(name);
    }
    return shown;
  }
  // Calling back() on an empty list is undefined, so a menu that opened no page gives a
  // placeholder that reads well in a failure message.
  std::string LastOpened() const {
    return game.device->OpenedUrls().empty() ? "<nothing>" : game.device->OpenedUrls().back();
  }

  // Constructing this member is already a first launch on a fresh run. OpenMenu restarts it, so
  // the tests see the menu as a returning player does.
  ShellScene game;
};

struct SisterCase {
  const char* name;
  std::vector<const char*> installed;
  // Written to the save before the relaunch, unlike `installed`, which is set on the device after
  // it.
  std::vector<std::pair<const char*, int>> stored;
  std::vector<std::string> shown;
  std::map<std::string, int> keys_after;  // -1: not stored
};
void PrintTo(const SisterCase& c, std::ostream* out) {
  *out << c.name;
}

class SisterApps : public MenuLinks, public ::testing::WithParamInterface<SisterCase> {};

// An installed app has its key set to 1 while the menu loads, and the first app whose key is still
// missing gets the button. In FirstTwoInstalled, Norvane and Hurlstone become 1, so app3_bt shows
// and Lancewick stays unstored.
TEST_P(SisterApps, ShowTheFirstAppNotYetDoneAndCountInstalledOnesWithoutCoins) {
  const SisterCase& c = GetParam();
  for (const auto& [key, value] : c.stored) engine::PlayerPrefs::SetInt(key, value);
  game.Restart();
  // OpenMenu cannot be used here. Restart builds a new fake device, so packages must be marked
  // installed after it, yet before the menu loads and looks for them.
  for (const char* package : c.installed) game.device->SetInstalled(package);
  game.Open("level0");
  game.Frames(2);
  EXPECT_EQ(SisterAppsShown(), c.shown);
  for (const auto& [key, value] : c.keys_after)
    EXPECT_EQ(ShellScene::Stored(key.c_str()), value) << key;
  EXPECT_EQ(game::PlayerInventory::money_count, 0) << "an installed app pays nothing";
  // Marking an installed app as done must not send the player to its store page.
  EXPECT_EQ(game.device->OpenedUrls(), std::vector<std::string>{});
}

// OnlyTheSecondDone leaves a gap: app1_bt shows because the first unfinished app counts, not the
// one after the last finished. In AllFourDone the fourth app is done by being installed, so no
// button remains.
INSTANTIATE_TEST_SUITE_P(
    Saves, SisterApps,
    ::testing::Values(
        SisterCase{"FreshSave", {}, {}, {"app1_bt"}, {{"Norvane", -1}, {"Hurlstone", -1}}},
        SisterCase{"FirstTwoInstalled",
                   {"com.kesto.Norvane", "com.kesto.Hurlstone"},
                   {},
                   {"app3_bt"},
                   {{"Norvane", 1}, {"Hurlstone", 1}, {"Lancewick", -1}}},
        SisterCase{"OnlyTheSecondDone", {}, {{"Hurlstone", 1}}, {"app1_bt"}, {{"Norvane", -1}}},
        SisterCase{"TheFirstThreeDone",
                   {},
                   {{"Norvane", 1}, {"Hurlstone", 1}, {"Lancewick", 1}},
                   {"app4_bt"},
                   {{"Duskstep", -1}}},
        SisterCase{"AllFourDone",
                   {"com.kesto.Duskstep"},
                   {{"Norvane", 1}, {"Hurlstone", 1}, {"Lancewick", 1}},
                   {},
                   {{"Duskstep", 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuLinks, VisitingASisterAppPaysOnceAndTheNextMenuOffersTheNextApp) {
  OpenMenu();
  game.Tap("app1_bt");
  EXPECT_EQ(LastOpened(), "market://details?id=com.kesto.Norvane");
  EXPECT_EQ(ShellScene::Stored("Norvane"), 1);
  EXPECT_EQ(ShellScene::Stored("money_count"), 999);
  EXPECT_EQ(game.TextOf("MoneyCount"), "999") << "the balance shows the reward at once";
  EXPECT_EQ(SisterAppsShown(), std::vector<std::string>{})
      << "the next button waits for the next visit";

  // The restart keeps the save but replaces the world and the device, so the next button follows
  // from the stored Norvane key alone.
  game.Restart();
  game.Open("level0");
  game.Frames(2);
  EXPECT_EQ(SisterAppsShown(), std::vector<std::string>{"app2_bt"});
  game.Tap("app2_bt");
  EXPECT_EQ(LastOpened(), "market://details?id=com.kesto.Hurlstone");
  // The sum, 1498, also proves that the first reward was not paid again when the menu was
  // reopened.
  EXPECT_EQ(ShellScene::Stored("money_count"), 999 + 499);
  EXPECT_EQ(game.TextOf("MoneyCount"), "1498");
}

TEST_F(MenuLinks, APageThatDidNotOpenPaysNothingAndKeepsItsButton) {
  // A balance of 50 tells an untouched key from a missing one, which Stored reports as -1.
  OpenMenu({{"money_count", 50}});
  // The opener is broken after OpenMenu because the restart inside it would replace this device
  // with a working one.
  game.device->BreakOpener();
  game.Tap("app1_bt");
  // The fake device records the address even when opening fails, so this shows that the tap
  // reached it.
  EXPECT_EQ(LastOpened(), "market://details?id=com.kesto.Norvane") << "asked all the same";
  EXPECT_EQ(ShellScene::Stored("Norvane"), -1);
  EXPECT_EQ(ShellScene::Stored("money_count"), 50);
  EXPECT_EQ(game.TextOf("MoneyCount"), "50");
  EXPECT_EQ(SisterAppsShown(), std::vector<std::string>{"app1_bt"});
}

TEST_F(MenuLinks, EachLinkOpensItsPage) {
  OpenMenu();
  const std::pair<const char*, const char*> links[] = {
      {"Rate", "market://details?id=com.kesto.Fletchmoor2"},
      {"MoreApps", "market://search?q=pub:Kesto"},
      {"Facebook", kFacebookUrl},
      {"Twitter", kTwitterUrl},
      {"Vk", kVkUrl},
  };
  for (const auto& [button, url] : links) {
    game.Tap(button);
    // Checked after each tap, since LastOpened knows just the latest address and the next tap
    // would hide a wrong one.
    EXPECT_EQ(LastOpened(), url) << button;
  }
  EXPECT_FALSE(game.Shown("GooglePlus")) << "Google+ has no page any more";
}

TEST_F(MenuLinks, ALinkWhoseAddressCannotBeOpenedIsNotOffered) {
  game.Restart();
  game.Open("level0");
  auto& links = *game.world->FindObjectOfType<game::SocialButtons>();
  // The addresses are swapped after the scene loads and before its first frame, so the buttons are
  // judged by the new values. Vk keeps its own address and shows that the rest of the row is
  // unaffected.
  links.facebook_url = "javascript:alert(1)";
  links.twitter_url = "";
  game.Frames(2);
  EXPECT_FALSE(game.Shown("Facebook"));
  EXPECT_FALSE(game.Shown("Twitter"));
  EXPECT_TRUE(game.Shown("Vk"));
}

struct PrivacyCase {
  const char* name;
  // The key stores a refusal, so the switch shows its opposite: 0 gives on, 1 gives off, and a
  // missing key counts as on.
  int stored;  // "visiblToggleAdMob"; -1: never answered
  bool switch_on;
};
void PrintTo(const PrivacyCase& c, std::ostream* out) {
  *out << c.name;
}

class PrivacySwitch : public MenuLinks, public ::testing::WithParamInterface<PrivacyCase> {};

TEST_P(PrivacySwitch, ShowsTheStoredChoiceWhenThePopUpOpens) {
  const PrivacyCase& c = GetParam();
  // A negative value leaves the key out of the save altogether, which is how NeverAsked differs
  // from Allowed.
  if (c.stored >= 0) engine::PlayerPrefs::SetInt("visiblToggleAdMob", c.stored);
  OpenMenu();
  game.Tap("Privacy");
  // Find gives null for what is not shown, so the test must stop here if the pop-up is closed,
  // before it reads the switch inside.
  ASSERT_TRUE(game.Shown("Privacy_preferences"));
  EXPECT_EQ(game.world->Find("PersonalisedAds")->GetComponent<engine::Toggle>()->isOn(),
            c.switch_on);
}

INSTANTIATE_TEST_SUITE_P(Answers, PrivacySwitch,
                         ::testing::Values(PrivacyCase{"NeverAsked", -1, true},
                                           PrivacyCase{"Allowed", 0, true},
                                           PrivacyCase{"Refused", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuLinks, SubmitStoresTheSwitchAndAChangeLeftUnsubmittedIsNotShownAgain) {
  OpenMenu();
  game.Tap("Privacy");
  // With no stored answer the switch starts on, so one tap turns it off and Submit stores 1.
  game.Tap("PersonalisedAds");
  game.Tap("Submit");
  EXPECT_FALSE(game.Shown("Privacy_preferences"));
  EXPECT_EQ(ShellScene::Stored("visiblToggleAdMob"), 1);
  EXPECT_FALSE(game::Status_Scene::Inst.GetAcces_GDPR());

  game.Tap("Privacy");
  // The reference is used again after the pop-up has closed and reopened, so the test relies on
  // the switch object outliving a close.
  engine::Toggle& toggle = *game.world->Find("PersonalisedAds")->GetComponent<engine::Toggle>();
  EXPECT_FALSE(toggle.isOn());
  // This turns the switch on without Submit. Leaving by PrivacyBack must drop the change, so
  // reopening reads the stored 1 and shows the switch off.
  game.Tap("PersonalisedAds");
  game.Tap("PrivacyBack");
  game.Tap("Privacy");
  EXPECT_FALSE(toggle.isOn()) << "the stored choice, not the last touch";
  EXPECT_EQ(ShellScene::Stored("visiblToggleAdMob"), 1);
}

TEST_F(MenuLinks, ThePrivacyPolicyIsTheConsentScreensPageAndTheBackKeyClosesThePopUp) {
  OpenMenu();
  game.Tap("Privacy");
  game.Tap("PrivacyPolicy");
  EXPECT_EQ(LastOpened(), kPrivacyPolicyUrl);
  game.input->PushBack();
  game.Frames(1);
  EXPECT_FALSE(game.Shown("Privacy_preferences"));
  EXPECT_TRUE(game.Shown("ExitPanel"));
}

// The colour of one pixel of a PNG.
SDL_Color PixelOf(const fs::path& png, int x, int y) {
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (!loaded) return {};
  // The file may hold any pixel layout. RGBA32 fixes the bytes in memory as red, green, blue,
  // alpha, which the indexing below needs.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  // Rows are stepped by pitch because a surface may pad each row beyond four bytes a pixel.
  const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
  const SDL_Color color{row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
  SDL_FreeSurface(rgba);
  return color;
}

TEST_F(MenuLinks, ShareCopiesTheRecordAndSavesThePictureWithTheWatermarkThenSaysSo) {
  // The record in the message is the sum of these two keys: 40 + 2 gives 42.
  engine::PlayerPrefs::SetInts({{"b_qar", 40}, {"b_qar_k", 2}});
  OpenMenu();
  game.Tap("Share");
  EXPECT_EQ(
      game.device->Clipboard(),
      std::string("My record in game #Fletchmoor2 is 42 \nTry to beat it! \n") + kShortStoreUrl);
  const fs::path picture = fs::path(game.run.prefs.dir()) / tuning::kShareScreenshotFile;
  ASSERT_TRUE(fs::exists(picture));
  // Bottom centre, between the two bottom buttons: the ribbon, not the ground.
  const SDL_Color ribbon = PixelOf(picture, 960, 1070);
  EXPECT_LT(static_cast<int>(ribbon.r), 70);
  EXPECT_LT(static_cast<int>(ribbon.g), 60);
  EXPECT_FALSE(game.Shown("Watermark")) << "gone once the picture is taken";
  EXPECT_EQ(game.TextOf("ShareNoticeText"),
            "Copied to the clipboard. Picture saved: Fletchmoor2-share.png");
  // Runs a tenth of a second past the notice's time, so rounding to whole frames cannot end the
  // wait early.
  game.Seconds(tuning::kShareNoticeSeconds + 0.1f);
  EXPECT_FALSE(game.Shown("ShareNotice"));
}

}  // namespace
}  // namespace content
