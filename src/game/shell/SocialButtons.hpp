#pragma once
// The main menu's outside links: the sister apps, one button at a time, each paying coins the
// first time its store page is opened; the game's own store page and the maker's list; and the
// maker's social pages. A link whose address cannot be opened is not offered.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"

namespace game {

class SocialButtons : public engine::Component {
 public:
  engine::Ref<engine::GameObject> app1_bt;
  engine::Ref<engine::GameObject> app2_bt;
  engine::Ref<engine::GameObject> app3_bt;
  engine::Ref<engine::GameObject> app4_bt;
  // That app was found installed or its page visited.
  bool hide_app1_icon = false;
  bool hide_app2_icon = false;
  bool hide_app3_icon = false;
  bool hide_app4_icon = false;

  // The maker's social pages and their buttons; an empty address hides its button.
  std::string facebook_url, twitter_url, vk_url, g_plus_url;
  engine::Ref<engine::GameObject> facebook_bt, twitter_bt, vk_bt, g_plus_bt;
  // The menu's coin balance, shown again after a reward.
  engine::Ref<engine::Text> money_count_text;

  void Start() override;

  void OpenApp1() { OpenApp(0); }
  void OpenApp2() { OpenApp(1); }
  void OpenApp3() { OpenApp(2); }
  void OpenApp4() { OpenApp(3); }
  void bt_MoreApp();
  void bt_RateApp();
  void bt_Facebook() { OpenPage(facebook_url); }
  void bt_Twitter() { OpenPage(twitter_url); }
  void bt_Vk() { OpenPage(vk_url); }
  void bt_G_plus() { OpenPage(g_plus_url); }
  // Whether the app could be launched; any failure to tell counts as not installed.
  bool IsAppInstalled(const std::string& bundleID);

 private:
  void OpenApp(int app);
  void OpenPage(const std::string& url);
  void ShowSisterAppButtons();
  void HideUnusableLinks();
};

}  // namespace game
