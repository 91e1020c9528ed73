/*
 * Decides which outside links the menu offers and pays for the first visit to a sister app. Start
 * hides the social buttons that lead nowhere, then picks at most one sister app to show. The
 * stored keys decide what is done; the hide_app flags are copies of them for the menu. OpenApp
 * pays, marks the app and hides its button, but the next app is not offered until Start runs
 * again.
 */
#include "game/shell/SocialButtons.hpp"

#include <utility>

#include "engine/core/world.hpp"
#include "engine/services/services.hpp"
#include "engine/storage/player_prefs.hpp"
#include "game/gear/Ledger.hpp"
#include "game/gear/PlayerInventory.hpp"

namespace game {
namespace {
using engine::PlayerPrefs;

// The keys live in the player's preferences: renaming one would make its app count as new and pay
// again.
struct SisterApp {
  const char* key;  // 1 once installed or visited
  const char* package;
  int coins;  // for the first visit of its page
};
constexpr SisterApp kSisterApps[] = {
    {"Norvane", "com.kesto.Norvane", 999},
    {"Hurlstone", "com.kesto.Hurlstone", 499},
    {"Lancewick", "com.kesto.Lancewick", 499},
    {"Duskstep", "com.kesto.Duskstep", 499},
};
constexpr int kSisterAppCount = static_cast<int>(std::size(kSisterApps));
// Apps 1 to 3 take turns first; app 4 comes only after all three.
constexpr int kFirstRound = 3;

// Member pointers let the loops reach the numbered fields by index. Both tables must keep the
// order and length of kSisterApps, as must the indices passed by OpenApp1 to OpenApp4.
constexpr engine::Ref<engine::GameObject> SocialButtons::*kAppButtons[] = {
    &SocialButtons::app1_bt, &SocialButtons::app2_bt, &SocialButtons::app3_bt,
    &SocialButtons::app4_bt};
constexpr bool SocialButtons::*kAppDone[] = {
    &SocialButtons::hide_app1_icon, &SocialButtons::hide_app2_icon, &SocialButtons::hide_app3_icon,
    &SocialButtons::hide_app4_icon};

constexpr const char* kStorePage = "market://details?id=";
constexpr const char* kMakerApps = "market://search?q=pub:Kesto";
constexpr const char* kThisGame = "market://details?id=com.kesto.Fletchmoor2";

bool Done(int app) {
  return PlayerPrefs::GetInt(kSisterApps[app].key) == 1;
}
}  // namespace

void SocialButtons::Start() {
  HideUnusableLinks();
  ShowSisterAppButtons();
}

void SocialButtons::HideUnusableLinks() {
  const std::pair<const std::string*, engine::Ref<engine::GameObject>*> links[] = {
      {&facebook_url, &facebook_bt},
      {&twitter_url, &twitter_bt},
      {&vk_url, &vk_bt},
      {&g_plus_url, &g_plus_bt}};
  for (const auto& [url, button] : links) {
    if (*button && !engine::DeviceService::CanOpenUrl(*url)) (*button)->SetActive(false);
  }
}

void SocialButtons::ShowSisterAppButtons() {
  // With none of the first three buttons set, the install checks are skipped too, and app4_bt
  // stays as the scene left it.
  if (!app1_bt && !app2_bt && !app3_bt) return;
  for (int app = 0; app < kSisterAppCount; ++app) {
    // An app found installed counts as visited, without coins.
    if (!Done(app) && IsAppInstalled(kSisterApps[app].package)) {
      PlayerPrefs::SetInt(kSisterApps[app].key, 1);
    }
  }
  // Read after the install pass, so an app just found there already counts as done.
  for (int app = 0; app < kSisterAppCount; ++app) this->*kAppDone[app] = Done(app);
  int shown = -1;
  // The first app not done wins: with apps 1 and 3 done, `shown` is 1, which is app 2. With all
  // four done it stays -1, matches no index, and each button is hidden.
  for (int app = 0; app < kFirstRound && shown < 0; ++app) {
    if (!(this->*kAppDone[app])) shown = app;
  }
  if (shown < 0 && !(this->*kAppDone[kSisterAppCount - 1])) shown = kSisterAppCount - 1;
  for (int app = 0; app < kSisterAppCount; ++app) {
    if (const auto& button = this->*kAppButtons[app]) button->SetActive(app == shown);
  }
}

bool SocialButtons::IsAppInstalled(const std::string& bundleID) {
  return world().System<engine::Services>().device().IsAppInstalled(bundleID);
}

void SocialButtons::OpenApp(int app) {
  // `app` is a zero-based index and is not range-checked.
  const SisterApp& sister = kSisterApps[app];
  if (Done(app)) return;  // paid once: the key stays 1
  // Coins only for a page that opened: a refused address pays nothing and the button stays.
  const std::string page = std::string(kStorePage) + sister.package;
  if (!world().System<engine::Services>().device().OpenUrl(page)) return;
  // Together: a crash never leaves the visit stored without its coins, or paid twice.
  Ledger::Apply({Ledger::Add("money_count", sister.coins)}, {{sister.key, 1}});
  this->*kAppDone[app] = true;
  if (const auto& button = this->*kAppButtons[app]) button->SetActive(false);
  if (money_count_text) money_count_text->text = std::to_string(PlayerInventory::money_count);
}

void SocialButtons::bt_MoreApp() {
  OpenPage(kMakerApps);
}

void SocialButtons::bt_RateApp() {
  OpenPage(kThisGame);
}

void SocialButtons::OpenPage(const std::string& url) {
  // The result is ignored because these links pay and store nothing, unlike OpenApp.
  world().System<engine::Services>().device().OpenUrl(url);
}

}  // namespace game
