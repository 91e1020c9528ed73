#include "content/scenes/main_menu_scene.hpp"

#include "content/art/landscape_art.hpp"
#include "content/scenes/main_menu_panels.hpp"
#include "content/scenes/shell_objects.hpp"
#include "content/scenes/shell_ui.hpp"
#include "content/tuning/shell_tuning.hpp"
#include "content/ui/ui_kit.hpp"
#include "game/shell/ExitScript2.hpp"
#include "game/shell/GameSettings.hpp"
#include "game/shell/MainMenuStatistics.hpp"
#include "game/shell/Velo_PurchaseButtonController.hpp"

namespace content {
namespace {
using engine::GameObject;
using engine::Ref;

constexpr engine::Color kBadge = engine::Color::Rgb(58, 38, 24, 0.78f);

std::function<void()> Opens(Ref<game::ButtonSound> sound, GameObject& panel) {
  Ref<GameObject> target = &panel;
  return WithClick(sound, [target] {
    if (target) target->SetActive(true);
  });
}

// The balance in the top-left corner; returns its number.
engine::Text& AddCoinBalance(engine::World& world, GameObject& parent) {
  GameObject& badge = ui::AddBoard(world, parent, "Coins",
                                   Anchored({0, 1}, {40, -40}, {330, 110}, {0, 1}), kBadge)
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
  engine::Button& button = ui::AddButton(
      world, parent, "FreeCoins", Anchored({1, 1}, {-40, -40}, {360, 120}, {1, 1}), "",
      WithClick(sound, [rewards] {
        if (rewards) rewards->Buttton_ShowRewardVideo();
      }));
  GameObject& face = button.gameObject();
  ui::AddIcon(world, face, "FreeCoinsVideo", At({-118, 0}, {50, 50}), ui::PlaySprite());
  ui::AddIcon(world, face, "FreeCoinsIcon", At({-58, 0}, {62, 62}), ui::CoinSprite());
  ui::AddLabel(world, face, "FreeCoinsAmount", At({62, 0}, {170, 70}), "+100", 52);
  controller.Button_RewardON = &button;
  engine::Image& badge = ui::AddBoard(world, face, "FreeCoinsTimer", Anchored({0.5f, 0}, {0, -48}, {230, 72}), kBadge);
  badge.raycastTarget = false;
  // On the badge's own object, so showing or hiding the countdown takes the badge along.
  auto& timer = badge.gameObject().AddComponent<engine::Text>();
  timer.text = "05:00";
  timer.fontSize = 44;
  timer.alignment = engine::TextAnchor::kMiddleCenter;
  timer.color = engine::Color::Rgb(250, 246, 236);
  timer.raycastTarget = false;
  controller.Timer_RewartedADS = &timer;
}
}  // namespace

void BuildLevel0(engine::World& world) {
  AddShellScene(world);
  Ref<game::ButtonSound> sound = &AddButtonSound(world);

  GameObject& canvas = ui::AddCanvas(world, "Canvas", 0);
  auto& settings = canvas.AddComponent<game::GameSettings>();
  settings.aiming_tip = tuning::kFirstRunAimingTip;
  settings.background_pictures = static_cast<int>(art::BackgroundPictures().size());
  auto& back_key = canvas.AddComponent<game::ExitScript2>();
  auto& statistics = canvas.AddComponent<game::MainMenuStatistics>();
  auto& rewards = canvas.AddComponent<game::Velo_PurchaseButtonController>();

  GameObject& main = ui::AddPanelGroup(world, canvas, "MainPanel", ui::Fill());
  AddTitle(world, main, "Title", Anchored({0.5f, 1}, {0, -150}, {1500, 200}), "Fletchmoor 2", 150);
  GameObject& best = ui::AddBoard(world, main, "BestScoreBadge",
                                  Anchored({0.5f, 1}, {0, -290}, {560, 84}), kBadge)
                         .gameObject();
  statistics.best_score_2 = &ui::AddLabel(world, best, "BestScore2", ui::Fill(), "", 46);
  rewards.money_count_text = &AddCoinBalance(world, main);
  AddFreeCoins(world, main, sound, rewards);

  ui::AddButton(world, main, "Play", At({0, -20}, {600, 190}), "Play",
                [sound] {
                  if (sound) sound->PlaySoundAndLoadScene("level1");
                },
                Look(kPlayColor, 96));
  GameObject& settings_panel = AddSettingsPanel(world, canvas, sound, settings);
  GameObject& statistic_panel = AddStatisticsPanel(world, canvas, sound, statistics);
  ui::AddButton(world, main, "Settings", Anchored({0.5f, 0}, {-240, 100}, {420, 130}), "Settings",
                Opens(sound, settings_panel), Look(kWoodButton, 56));
  ui::AddButton(world, main, "Statistics", Anchored({0.5f, 0}, {240, 100}, {420, 130}),
                "Statistics", Opens(sound, statistic_panel), Look(kWoodButton, 56));

  rewards.duble_coins = &AddCoinsPanel(world, canvas, sound);
  back_key.SettingsPanel = &settings_panel;
  back_key.StatisticPanel = &statistic_panel;
  back_key.ExitPanel = &AddExitPanel(world, canvas, sound, back_key);
}

}  // namespace content
