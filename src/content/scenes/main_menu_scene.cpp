/*
 * Assembles the main menu scene: the shell objects and canvas first, then the scripts as
 * components of the canvas, then the main panel, the pop-ups and the menu battle. Widgets and
 * scripts are tied together by handles, buttons calling scripts and script fields pointing at
 * labels, images and panels. The coin label is shared by the rewards, the social links and the
 * shop, so it must be made before them. The menu battle also has to come before the shop, which
 * looks up an object the battle creates. The back key learns its panels near the end, once they
 * exist.
 */
#include "content/scenes/main_menu_scene.hpp"

#include "content/art/landscape_art.hpp"
#include "content/links.hpp"
#include "content/scenes/main_menu_panels.hpp"
#include "content/scenes/menu_battle.hpp"
#include "content/scenes/share_overlay.hpp"
#include "content/scenes/shop_panels.hpp"
#include "content/scenes/shell_objects.hpp"
#include "content/scenes/shell_ui.hpp"
#include "content/tuning/shell_tuning.hpp"
#include "content/ui/menu_icons.hpp"
#include "content/ui/ui_kit.hpp"
#include "engine/ui/canvas.hpp"
#include "game/shell/CheckValue.hpp"
#include "game/shell/ExitScript2.hpp"
#include "game/shell/GameSettings.hpp"
#include "game/shell/MainMenu.hpp"
#include "game/shell/MainMenuStatistics.hpp"
#include "game/shell/SocialButtons.hpp"
#include "game/shell/Velo_PurchaseButtonController.hpp"

namespace content {
namespace {
using engine::GameObject;
using engine::Ref;

// The last argument leaves the badge partly see-through, so the background picture still shows
// behind the numbers.
constexpr engine::Color kMainMenuSceneBadge = engine::Color::Rgb(58, 38, 24, 0.78f);
constexpr engine::Color kLinkColor = engine::Color::Rgb(74, 112, 160);
constexpr engine::Color kMainMenuSceneGold = engine::Color::Rgb(255, 214, 110);
constexpr engine::Color kShopColor = engine::Color::Rgb(214, 150, 64);
constexpr engine::Vec2 kMenuRowButton{300, 130};
// With buttons 300 wide this leaves 30 units between neighbours; the three of the bottom row stand
// at -330, 0 and 330 and span -480 to 480.
constexpr float kMenuRowStep = 330;
constexpr float kMenuWidth = 1900;
// Right of the middle, so the menu archer's bow stays clear of it from 4:3 to 21:9.
constexpr engine::Vec2 kSisterAppPlace{150, -245};
constexpr engine::Vec2 kSisterAppSize{640, 130};
// The round link buttons stand in columns along both edges, clear of the corners' badges and
// the bottom row, at 4:3 too.
constexpr engine::Vec2 kLinkSize{130, 130};
// Measured from the screen edge to the button's centre, so a 130-wide button keeps 35 units free
// at the edge.
constexpr float kLinkInset = 100;
constexpr float kLinkTop = 210;
// Leaves 20 units between buttons 130 high. Four rows stand at 210, 60, -90 and -240 from the
// middle of the edge.
constexpr float kLinkStep = 150;

// The counterpart of the pop-ups' closing action. It holds a handle to the panel and tests it at
// the click, so the panel must be built before its button.
std::function<void()> Opens(Ref<game::ButtonSound> sound, GameObject& panel) {
  Ref<GameObject> target = &panel;
  return WithClick(sound, [target] {
    if (target) target->SetActive(true);
  });
}

// The balance in the top-left corner; returns its number.
engine::Text& AddCoinBalance(engine::World& world, GameObject& parent) {
  // The last pair puts the badge's own reference point at its top-left corner, so 40 and -40 are
  // the margins to the screen's corner whatever the badge's size.
  GameObject& badge = ui::AddBoard(world, parent, "Coins",
                                   Anchored({0, 1}, {40, -40}, {330, 110}, {0, 1}), kMainMenuSceneBadge)
                          .gameObject();
  ui::AddIcon(world, badge, "CoinsIcon", Anchored({0, 0.5f}, {65, 0}, {76, 76}), ui::CoinSprite());
  return ui::AddLabel(world, badge, "MoneyCount", At({40, 0}, {200, 80}), "0", 56,
                      engine::TextAnchor::kMiddleRight);
}

// The free-coins button in the top-right corner, and under it the countdown on its own badge,
// shown while the button waits.
void AddFreeCoins(engine::World& world, GameObject& parent, Ref<game::ButtonSound> sound,
                  game::Velo_PurchaseButtonController& controller) {
  Ref<game::Velo_PurchaseButtonController> rewards = &controller;
  // The button has no text of its own; its face is put together below from two icons and a label,
  // laid side by side around the centre.
  engine::Button& button = ui::AddButton(
      world, parent, "FreeCoins", Anchored({1, 1}, {-40, -40}, {360, 120}, {1, 1}), "",
      WithClick(sound, [rewards] {
        if (rewards) rewards->Buttton_ShowRewardVideo();
      }));
  GameObject& face = button.gameObject();
  // From left to right the three parts span -143 to -93, -89 to -27 and -23 to 147, so they stay
  // clear of one another inside the 360-wide button.
  ui::AddIcon(world, face, "FreeCoinsVideo", At({-118, 0}, {50, 50}), ui::PlaySprite());
  ui::AddIcon(world, face, "FreeCoinsIcon", At({-58, 0}, {62, 62}), ui::CoinSprite());
  ui::AddLabel(world, face, "FreeCoinsAmount", At({62, 0}, {170, 70}), "+100", 52);
  // The script gets the button itself, not just its click, so it can change the button's state
  // while the reward is not available.
  controller.Button_RewardON = &button;
  // A child of the button, hung from its bottom edge: 72 high and centred 48 below, its top lies
  // 12 units under the button.
  engine::Image& badge = ui::AddBoard(world, face, "FreeCoinsTimer", Anchored({0.5f, 0}, {0, -48}, {230, 72}), kMainMenuSceneBadge);
  // Neither the badge nor its text takes clicks, so the countdown does not act as an extra part of
  // the button it belongs to.
  badge.raycastTarget = false;
  // On the badge's own object, so showing or hiding the countdown takes the badge along.
  auto& timer = badge.gameObject().AddComponent<engine::Text>();
  timer.text = "05:00";
  timer.fontSize = 44;
  timer.alignment = engine::TextAnchor::kMiddleCenter;
  timer.color = engine::Color::Rgb(250, 246, 236);
  timer.raycastTarget = false;
  // Handing over the text is enough to reach the badge as well, since both are components of one
  // object.
  controller.Timer_RewartedADS = &timer;
}
// A square link button on the left (side -1) or right (side 1) edge, `row` places down.
engine::Button& AddLinkButton(engine::World& world, GameObject& parent, const std::string& name, float side, int row,
                              engine::Color face, std::function<void()> click) {
  // The side picks the edge, and its negation turns the inset inwards: -1 gives anchor 0 and x =
  // 100, 1 gives anchor 1 and x = -100. Row 2 comes out at y = 210 - 150 * 2 = -90.
  const engine::Vec2 anchor{side < 0 ? 0.0f : 1.0f, 0.5f};
  return ui::AddButton(world, parent, name, Anchored(anchor, {-side * kLinkInset, kLinkTop - kLinkStep * row}, kLinkSize),
                       "", std::move(click), Look(face));
}

using SocialOperation = void (game::SocialButtons::*)();
// Binds a SocialButtons method to a click. The handle and the member pointer are copied into the
// action, so nothing in it depends on this call's parameters staying alive.
std::function<void()> Calls(Ref<game::ButtonSound> sound, game::SocialButtons& links, SocialOperation operation) {
  Ref<game::SocialButtons> l = &links;
  return WithClick(sound, [l, operation] {
    if (l) (l.get()->*operation)();
  });
}

// One sister-app button a visit shows at most: its name and the coins its first visit pays.
void AddSisterApps(engine::World& world, GameObject& parent, Ref<game::ButtonSound> sound, game::SocialButtons& links) {
  // One table row ties together a button's object name, its texts, the method its click runs and
  // the script field that receives the button.
  struct App {
    const char* name;
    const char* title;
    // Shown text and nothing more: changing it here does not change what is paid.
    const char* coins;
    SocialOperation open;
    Ref<GameObject> game::SocialButtons::*button;
  };
  const App apps[] = {
      {"app1_bt", "Try Norvane", "+999", &game::SocialButtons::OpenApp1, &game::SocialButtons::app1_bt},
      {"app2_bt", "Try Hurlstone", "+499", &game::SocialButtons::OpenApp2, &game::SocialButtons::app2_bt},
      {"app3_bt", "Try Lancewick", "+499", &game::SocialButtons::OpenApp3, &game::SocialButtons::app3_bt},
      {"app4_bt", "Try Duskstep", "+499", &game::SocialButtons::OpenApp4, &game::SocialButtons::app4_bt},
  };
  for (const App& app : apps) {
    // The four buttons are made at one and the same place, so more than one active at a time would
    // cover each other.
    engine::Button& button = ui::AddButton(world, parent, app.name, At(kSisterAppPlace, kSisterAppSize), "",
                                           Calls(sound, links, app.open), Look(kLinkColor));
    GameObject& face = button.gameObject();
    ui::AddLabel(world, face, std::string(app.name) + "Title", At({-80, 0}, {400, 90}), app.title, 48,
                 engine::TextAnchor::kMiddleLeft);
    ui::AddIcon(world, face, std::string(app.name) + "CoinIcon", At({140, 0}, {64, 64}), ui::CoinSprite());
    // The box's reference point is its left edge, so the amount starts at 182, just past the coin
    // that ends at 172, and grows to the right. It ends at 312, inside the button's half width of
    // 320.
    ui::AddLabel(world, face, std::string(app.name) + "Coins", Anchored({0.5f, 0.5f}, {182, 0}, {130, 80}, {0, 0.5f}),
                 app.coins, 44, engine::TextAnchor::kMiddleLeft, kMainMenuSceneGold)
        .wrap = false;
    // Stores the button's object in the field chosen by the table, which lets the script show or
    // hide that app's button.
    links.*app.button = &face;
  }
}

// The left column: rate, the maker's apps, share, privacy; the right one: the social pages.
void AddLinkColumns(engine::World& world, GameObject& parent, Ref<game::ButtonSound> sound, game::SocialButtons& links,
                    game::My_NativeShare& share, game::MainMenu& menu) {
  constexpr engine::Vec2 kIcon{84, 84};
  using game::SocialButtons;
  // The left column passes side -1 and rows 0 to 3 by hand; two buttons with the same row would
  // lie on top of each other.
  ui::AddIcon(world, AddLinkButton(world, parent, "Rate", -1, 0, kWoodButton, Calls(sound, links, &SocialButtons::bt_RateApp))
                         .gameObject(),
              "RateIcon", At({0, 0}, kIcon), ui::StarSprite());
  ui::AddIcon(world,
              AddLinkButton(world, parent, "MoreApps", -1, 1, kWoodButton, Calls(sound, links, &SocialButtons::bt_MoreApp))
                  .gameObject(),
              "MoreAppsIcon", At({0, 0}, kIcon), ui::AppsSprite());
  // Sharing and privacy belong to other scripts than SocialButtons, so Calls does not fit and they
  // capture handles of their own.
  Ref<game::My_NativeShare> s = &share;
  ui::AddIcon(world, AddLinkButton(world, parent, "Share", -1, 2, kWoodButton, WithClick(sound, [s] {
                                     if (s) s->ShareScreenshotWithText();
                                   })).gameObject(),
              "ShareIcon", At({0, 0}, kIcon), ui::ShareSprite());
  Ref<game::MainMenu> m = &menu;
  ui::AddIcon(world, AddLinkButton(world, parent, "Privacy", -1, 3, kWoodButton, WithClick(sound, [m] {
                                     if (m) m->OpenPrivacyPreferences();
                                   })).gameObject(),
              "PrivacyIcon", At({0, 0}, kIcon), ui::ShieldSprite());

  // Besides the method and the button's field, a row carries the page's address and the script
  // field it is copied into, so the click finds the address on the script.
  struct Social {
    const char* name;
    const char* letter;
    engine::Color color;
    SocialOperation open;
    const char* url;
    std::string SocialButtons::*address;
    Ref<GameObject> SocialButtons::*button;
  };
  const Social pages[] = {
      {"Facebook", "f", engine::Color::Rgb(59, 89, 152), &SocialButtons::bt_Facebook, kFacebookUrl,
       &SocialButtons::facebook_url, &SocialButtons::facebook_bt},
      {"Twitter", "t", engine::Color::Rgb(29, 150, 220), &SocialButtons::bt_Twitter, kTwitterUrl,
       &SocialButtons::twitter_url, &SocialButtons::twitter_bt},
      {"Vk", "vk", engine::Color::Rgb(76, 117, 163), &SocialButtons::bt_Vk, kVkUrl, &SocialButtons::vk_url,
       &SocialButtons::vk_bt},
      {"GooglePlus", "g+", engine::Color::Rgb(221, 75, 57), &SocialButtons::bt_G_plus, kGooglePlusUrl,
       &SocialButtons::g_plus_url, &SocialButtons::g_plus_bt},
  };
  int row = 0;
  for (const Social& page : pages) {
    // The counter rises with the table, so the order of the entries is the order from top to
    // bottom, starting at row 0.
    engine::Button& button = AddLinkButton(world, parent, page.name, 1, row++, page.color, Calls(sound, links, page.open));
    ui::AddLabel(world, button.gameObject(), std::string(page.name) + "Letter", ui::Fill(), page.letter, 72);
    links.*page.address = page.url;
    links.*page.button = &button.gameObject();
  }
}
}  // namespace

void BuildLevel0(engine::World& world, const std::string& switches_url) {
  AddShellScene(world);
  // Made before any button, because the handle is copied into the click actions as they are built.
  Ref<game::ButtonSound> sound = &AddButtonSound(world);

  GameObject& canvas = ui::AddCanvas(world, "Canvas", 0);
  // The bottom row and the menu battle's corner buttons need the whole 16:9 width; narrower
  // screens show the menu smaller instead of overlapping them.
  canvas.GetComponent<engine::Canvas>()->minReferenceWidth = kMenuWidth;
  // The scripts sit on the canvas, not on the main panel, so hiding that panel leaves them active.
  auto& settings = canvas.AddComponent<game::GameSettings>();
  settings.aiming_tip = tuning::kFirstRunAimingTip;
  // Taken from the list of pictures itself, so adding a background there needs no second count
  // here.
  settings.background_pictures = static_cast<int>(art::BackgroundPictures().size());
  auto& back_key = canvas.AddComponent<game::ExitScript2>();
  auto& statistics = canvas.AddComponent<game::MainMenuStatistics>();
  auto& rewards = canvas.AddComponent<game::Velo_PurchaseButtonController>();

  // Holds the menu proper. The pop-ups below are added to the canvas beside it, not inside it.
  GameObject& main = ui::AddPanelGroup(world, canvas, "MainPanel", ui::Fill());
  AddTitle(world, main, "Title", Anchored({0.5f, 1}, {0, -150}, {1500, 200}), "Fletchmoor 2", 150);
  GameObject& best = ui::AddBoard(world, main, "BestScoreBadge",
                                  Anchored({0.5f, 1}, {0, -290}, {560, 84}), kMainMenuSceneBadge)
                         .gameObject();
  statistics.best_score_2 = &ui::AddLabel(world, best, "BestScore2", ui::Fill(), "", 46);
  // Must come before the social links and the shop, which both take this same label from the
  // rewards script; the shop's line dereferences it.
  rewards.money_count_text = &AddCoinBalance(world, main);
  AddFreeCoins(world, main, sound, rewards);

  // Play and Duel call the sound script directly instead of through WithClick, since that one call
  // covers both the click and the scene change. The two buttons are 420 wide and 460 apart, which
  // leaves 40 between them.
  ui::AddButton(world, main, "Play", At({-230, -20}, {420, 190}), "Play",
                [sound] {
                  if (sound) sound->PlaySoundAndLoadScene("level1");
                },
                Look(kPlayColor, 96));
  ui::AddButton(world, main, "Duel", At({230, -20}, {420, 190}), "Duel",
                [sound] {
                  if (sound) sound->PlaySoundAndLoadScene("TwoPlayers");
                },
                Look(kPlayColor, 96));
  // Built ahead of the two buttons that open them, as Opens needs the finished panel. Both come
  // back hidden.
  GameObject& settings_panel = AddSettingsPanel(world, canvas, sound, settings);
  GameObject& statistic_panel = AddStatisticsPanel(world, canvas, sound, statistics);
  // Settings, Shop and Statistics share the bottom row between the menu battle's buttons.
  ui::AddButton(world, main, "Settings", Anchored({0.5f, 0}, {-kMenuRowStep, 100}, kMenuRowButton), "Settings",
                Opens(sound, settings_panel), Look(kWoodButton, 48));
  ui::AddButton(world, main, "Statistics", Anchored({0.5f, 0}, {kMenuRowStep, 100}, kMenuRowButton),
                "Statistics", Opens(sound, statistic_panel), Look(kWoodButton, 48));

  auto& menu = canvas.AddComponent<game::MainMenu>();
  menu.privacy_policy_url = kPrivacyPolicyUrl;
  auto& links = canvas.AddComponent<game::SocialButtons>();
  // The same label the rewards script writes to, so the balance in the corner is the one place
  // where coins are shown on this panel.
  links.money_count_text = rewards.money_count_text;
  AddSisterApps(world, main, sound, links);
  // Has to run before the shop is added: it creates the EquipOnPlayer that the lookup in AddShop's
  // arguments searches for.
  AddMenuBattle(world, main, sound);
  AddLinkColumns(world, main, sound, links, AddShareOverlay(world), menu);

  // AddShop builds the shop while this argument is evaluated and returns the action for the click.
  // It is given the main panel, the back key, the coin label and the menu archer's equipment.
  engine::Button& shop = ui::AddButton(world, main, "Shop", Anchored({0.5f, 0}, {0, 100}, kMenuRowButton), "Shop",
                                       AddShop(world, sound,
                                               {main, back_key, *rewards.money_count_text.get(),
                                                world.FindObjectOfType<game::EquipOnPlayer>()}),
                                       Look(kShopColor, 48));
  ui::AddIcon(world, shop.gameObject(), "ShopIcon", Anchored({0, 0.5f}, {46, 0}, {60, 60}), ui::ShopSprite());

  rewards.duble_coins = &AddCoinsPanel(world, canvas, sound);
  // The back key can deal with these panels only through its fields, so a new pop-up that it
  // should know needs a field set here as well.
  back_key.SettingsPanel = &settings_panel;
  back_key.StatisticPanel = &statistic_panel;
  back_key.Privacy_preferences = &AddPrivacyPanel(world, canvas, sound, menu);
  // The exit panel and the back key refer to each other: the key holds the panel, and the panel's
  // "No" resets the key.
  back_key.ExitPanel = &AddExitPanel(world, canvas, sound, back_key);

  // In the menu, where the player stays long enough for a slow answer; the title screen's three
  // seconds would often drop it.
  auto& switches = world.CreateObject("CheckValue").AddComponent<game::CheckValue>();
  switches.UrlJson = switches_url;
  // Sets an upper bound on the size of the fetched document, whatever the server sends.
  switches.max_document_bytes = tuning::kSwitchDocumentMaxBytes;
}

}  // namespace content
