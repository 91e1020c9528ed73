/*
 * Builds the interface around a battle and stores its elements in the components that drive them.
 * AddBattleInterface creates the score, pause and continue components first, then passes them to
 * builders that make canvases, boards, labels and buttons and write pointers to these into the
 * components' fields. Control runs the other way at a press: most buttons look up the current
 * ScoreController or PauseGame through its static instance and call one operation on it. The pause
 * button and pause menu are exported, so another scene can have them without the rest.
 */
#include "content/scenes/battle_interface.hpp"

#include "content/art/palette.hpp"
#include "content/scenes/share_overlay.hpp"
#include "content/scenes/shell_ui.hpp"
#include "content/scenes/weapon_slot_panel.hpp"
#include "content/tuning/level_tuning.hpp"
#include "content/ui/menu_icons.hpp"
#include "content/ui/ui_kit.hpp"
#include "game/level/GameInventoryPanel.hpp"
#include "game/level/PauseGame.hpp"
#include "game/level/ScoreController.hpp"
#include "game/state/SingleGameController_1.hpp"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using ui::Place;

constexpr Color kBoard = palette::kBoard;
// The last number is the opacity: the small boards and the shading let the field show through.
constexpr Color kBoardDark = Color::Rgb(44, 32, 24, 0.78f);
constexpr Color kShade = Color::Rgb(10, 12, 20, 0.6f);
constexpr Color kGold = palette::kGold;
constexpr Color kRed = palette::kButtonRed;
constexpr Color kBlue = palette::kButtonBlue;

// Canvases stack above the battle's own: controls, the end-of-battle canvas with the best score
// over it, the pause menu (never open at the same time), then the continue pop-up.
constexpr int kHudOrder = 1;
constexpr int kGameOverOrder = 5;
constexpr int kBestScoreOrder = 6;
constexpr int kPauseOrder = 10;
constexpr int kPopUpOrder = 20;

// The anchor is a point of the parent in fractions, {0, 0} at the bottom left and {1, 1} at the
// top right, and the position is the element's centre measured from it. The coin board at {1, 1}
// with position {-190, -80} and width 320 thus runs from 350 to 30 units left of the right edge.
Place HudAt(Vec2 anchor, Vec2 position, Vec2 size) { return {.anchor = anchor, .position = position, .size = size}; }
Place Centre(Vec2 position, Vec2 size) { return HudAt({0.5f, 0.5f}, position, size); }

// Switches the object off and hands the same one back, so a builder call can be wrapped in place
// and its result still stored. Children added later are under an inactive parent and stay out of
// sight until it is activated.
GameObject& Hidden(GameObject& object) {
  object.SetActive(false);
  return object;
}

// The two groups that AddBattleInterface passes on to the controller once the HUD is built.
struct Hud {
  engine::Ref<GameObject> score_group, pause_group;
};

// Fills the score's two text fields and the pause's button and score fields, so both components
// must exist before this runs.
Hud AddHud(engine::World& world, game::ScoreController& score, game::PauseGame& pause) {
  GameObject& canvas = ui::AddCanvas(world, "HudCanvas", kHudOrder);
  Hud hud;
  // Centred 80 below the top edge and 130 high, the score covers 15 to 145 units down; the best
  // score, centred at 165 and 50 high, follows at 140 to 190.
  GameObject& score_group = ui::AddElement(world, canvas, "ScoreText", HudAt({0.5f, 1}, {0, -80}, {500, 130}));
  score.score_text_in_game = &ui::OverScene(ui::AddLabel(world, score_group, "score_text_in_game", ui::Fill(), "0", 110));
  hud.score_group = &score_group;
  // The best score has a canvas of its own over the end-of-battle canvas, where a new record shows.
  GameObject& best = ui::AddCanvas(world, "BestScoreCanvas", kBestScoreOrder);
  // Starts empty, unlike the running score's "0", so nothing shows here until a text is set.
  score.best_score_text = &ui::OverScene(ui::AddLabel(world, best, "best_score_text", HudAt({0.5f, 1}, {0, -165}, {500, 50}),
                                                      "", 40, engine::TextAnchor::kMiddleCenter, kGold));

  hud.pause_group = &AddPauseButton(world, canvas, pause);
  // Takes the whole group and not the label. The controller's ScoreText gets the same object, so
  // switching it off through one is seen by the other.
  pause.score_text = &score_group;
  return hud;
}

void AddCoinCounter(engine::World& world, GameObject& controls, const BattleServices& services) {
  // Placed on the canvas of the controls instead of the HUD's, with the panel component on the
  // board itself. The icon ends 98 units from the board's left side and the text starts at 100;
  // being left-aligned, the number grows away from the coin.
  engine::Image& board = ui::AddBoard(world, controls, "GameInventoryPanel", HudAt({1, 1}, {-190, -80}, {320, 110}), kBoardDark);
  ui::AddIcon(world, board.gameObject(), "CoinIcon", HudAt({0, 0.5f}, {60, 0}, {76, 76}), ui::CoinSprite());
  auto& panel = board.gameObject().AddComponent<game::GameInventoryPanel>();
  panel.money_count_text = &ui::OverScene(ui::AddLabel(world, board.gameObject(), "money_count_text",
                                                       HudAt({0, 0.5f}, {195, 0}, {190, 90}), "0", 64,
                                                       engine::TextAnchor::kMiddleLeft, kGold));
  // Copied from the services now, so the player weapons must already be set there; a later change
  // to `services` would not reach the panel.
  panel.player_weapons = services.player_weapons;
  panel.mask_limit = tuning::kCoinMaskLimit;
}

}  // namespace

// The returned function keeps just the member pointer and looks the pause up at the moment of the
// press. It can therefore be made before any PauseGame exists, and a press without one does
// nothing.
std::function<void()> WithPause(void (game::PauseGame::*operation)()) {
  return [operation] {
    if (game::PauseGame* p = game::PauseGame::instance.get()) (p->*operation)();
  };
}

// Two objects are involved: the group that places the button, which is returned for the caller to
// move or hide, and the button filling it, which the pause component keeps as pause_button.
GameObject& AddPauseButton(engine::World& world, GameObject& canvas, game::PauseGame& pause) {
  GameObject& pause_group = ui::AddElement(world, canvas, "PausePanel", HudAt({0, 1}, {100, -90}, {130, 130}));
  engine::Button& button = ui::AddButton(world, pause_group, "Pause", ui::Fill(), "", [] {
    if (game::PauseGame* p = game::PauseGame::instance.get()) p->Pause();
  }, {.face = kBoardDark});
  ui::AddIcon(world, button.gameObject(), "PauseIcon", Centre({0, 0}, {70, 70}), ui::PauseSprite());
  pause.pause_button = &button.gameObject();
  return pause_group;
}

// The canvas stays active while the shading and the panel are hidden one by one, because they are
// siblings and PauseGame holds a pointer to each. Opening the menu means activating both. `exits`
// is read only during this call: its pointers are copied into the buttons, so the default
// temporary may go afterwards.
void AddPauseMenu(engine::World& world, game::PauseGame& pause, const PauseMenuExits& exits) {
  GameObject& canvas = ui::AddCanvas(world, "PauseCanvas", kPauseOrder);
  pause.Shading = &Hidden(ui::AddRect(world, canvas, "Shading", ui::Fill(), kShade).gameObject());
  GameObject& panel = Hidden(ui::AddPanel(world, canvas, "pause_panel", Centre({0, 0}, {760, 880}), kBoard).gameObject());
  pause.pause_panel = &panel;
  ui::AddLabel(world, panel, "PauseTitle", HudAt({0.5f, 1}, {0, -100}, {600, 110}), "Paused", 88);

  // The three switches are 180 wide with centres 220 apart, which leaves 40 units between
  // neighbours.
  engine::Button& sound = ui::AddButton(world, panel, "Sound", HudAt({0.5f, 1}, {-220, -270}, {180, 150}), "",
                                        WithPause(&game::PauseGame::Sound), {.face = kBlue});
  // The picture starts as "on" whatever the setting is; the component receives both pictures so
  // that it can swap them. The music switch follows the same pattern.
  pause.sound_img = &ui::AddIcon(world, sound.gameObject(), "sound_img", Centre({0, 0}, {100, 100}), ui::SpeakerSprite(true));
  pause.sound_on = ui::SpeakerSprite(true);
  pause.sound_off = ui::SpeakerSprite(false);
  engine::Button& music = ui::AddButton(world, panel, "Music", HudAt({0.5f, 1}, {0, -270}, {180, 150}), "",
                                        WithPause(&game::PauseGame::Music), {.face = kBlue});
  pause.music_img = &ui::AddIcon(world, music.gameObject(), "music_img", Centre({0, 0}, {100, 100}), ui::NoteSprite(true));
  pause.music_on = ui::NoteSprite(true);
  pause.music_off = ui::NoteSprite(false);
  engine::Button& background = ui::AddButton(world, panel, "ChangeBackground", HudAt({0.5f, 1}, {220, -270}, {180, 150}), "",
                                             WithPause(&game::PauseGame::ChangeBackGround), {.face = kBlue});
  pause.background_text = &AddBackgroundSwitchFace(world, background.gameObject(), "ChangeBackground", 150);

  // Runs the same operation as the pause button in the corner, so PauseGame::Pause has to serve
  // both for opening the menu and for closing it.
  ui::AddButton(world, panel, "Resume", Centre({0, -40}, {520, 120}), "Resume", WithPause(&game::PauseGame::Pause));
  ui::AddButton(world, panel, "PauseRestart", Centre({0, -180}, {520, 110}), "Restart", WithPause(exits.restart),
                {.face = kBlue, .font_size = 44});
  ui::AddButton(world, panel, "PauseMenu", Centre({0, -310}, {520, 110}), "Main menu", WithPause(exits.leave),
                {.face = kRed, .font_size = 44});
}

namespace {

// Unlike the pause menu, the shading and the board share one hidden parent, so activating
// popUpContinue brings both. The board is also stored by itself as ContinueScale, which lets it be
// scaled while the shading keeps covering the screen.
void AddContinuePopUp(engine::World& world, game::ScoreController& score) {
  GameObject& canvas = ui::AddCanvas(world, "ContinueCanvas", kPopUpOrder);
  GameObject& pop_up = Hidden(ui::AddPanelGroup(world, canvas, "popUpContinue", ui::Fill()));
  ui::AddRect(world, pop_up, "ContinueShading", ui::Fill(), kShade);
  engine::Image& board = ui::AddPanel(world, pop_up, "ContinueScale", Centre({0, 0}, {960, 620}), kBoard);
  score.popUpContinue = &pop_up;
  score.ContinueScale = &board.gameObject();
  GameObject& body = board.gameObject();
  ui::AddLabel(world, body, "ContinueTitle", HudAt({0.5f, 1}, {0, -100}, {800, 120}), "Continue?", 96, engine::TextAnchor::kMiddleCenter, kGold);
  ui::AddLabel(world, body, "ContinueHint", HudAt({0.5f, 1}, {0, -230}, {820, 120}),
               "Watch a short video to rise again.\nEvery enemy on the field will burn.", 40);
  // Does for ScoreController what WithPause does for PauseGame. The inner function copies
  // `operation`, so the buttons do not depend on this local helper after the builder returns.
  const auto with_score = [](void (game::ScoreController::*operation)()) {
    return [operation] {
      if (game::ScoreController* s = game::ScoreController::instance.get()) (s->*operation)();
    };
  };
  // Has no caption of its own, since the icon and the text are separate children: in the 560-wide
  // button the icon covers 50 to 130 from the left and the text 130 to 510.
  engine::Button& video = ui::AddButton(world, body, "ContinueVideo", Centre({0, -90}, {560, 130}), "",
                                        with_score(&game::ScoreController::ShowRewardVideoToContinue));
  ui::AddIcon(world, video.gameObject(), "ContinueVideoIcon", HudAt({0, 0.5f}, {90, 0}, {80, 80}), ui::PlaySprite());
  ui::AddLabel(world, video.gameObject(), "ContinueVideoText", HudAt({0, 0.5f}, {320, 0}, {380, 120}), "Watch video", 52);
  ui::AddButton(world, body, "NoThanks", Centre({0, -230}, {400, 90}), "No, thanks",
                with_score(&game::ScoreController::ClosePopUpContinue), {.face = kRed, .font_size = 40});
}

// Adds one captioned number to the row, with `x` measured from the row's middle. `value` is a
// reference to the caller's field, which is how the new label reaches the ScoreController; `name`
// is the stem of the children's names, as in "ApplesCaption" and "ApplesValue".
void AddStatistic(engine::World& world, GameObject& row, const char* name, const char* caption, float x,
                  engine::Ref<engine::Text>& value) {
  GameObject& cell = ui::AddBoard(world, row, name, Centre({x, 0}, {220, 170}), kBoardDark).gameObject();
  ui::AddLabel(world, cell, std::string(name) + "Caption", HudAt({0.5f, 1}, {0, -40}, {210, 50}), caption, 32);
  value = &ui::AddLabel(world, cell, std::string(name) + "Value", HudAt({0.5f, 0}, {0, 55}, {210, 70}), "", 54,
                        engine::TextAnchor::kMiddleCenter, kGold);
}

// Here the canvas itself is hidden, so a single activation shows the board and its contents
// together. The parts that the score component handles separately, such as the badge, the money
// and the buttons, are stored in fields of their own.
void AddGameOverCanvas(engine::World& world, game::ScoreController& score, game::My_NativeShare& share) {
  GameObject& canvas = Hidden(ui::AddCanvas(world, "GameOverCanvas", kGameOverOrder));
  score.GameOverCanvas = &canvas;
  ui::AddRect(world, canvas, "GameOverShading", ui::Fill(), kShade);
  // Low enough that the best score above it stays in view.
  GameObject& board = ui::AddPanel(world, canvas, "GameOverPanel", Centre({0, -70}, {1180, 820}), kBoard).gameObject();
  ui::AddLabel(world, board, "GameOverTitle", HudAt({0.5f, 1}, {0, -75}, {900, 100}), "Battle over", 80);
  score.score_text_in_game_over_panel =
      &ui::AddLabel(world, board, "score_text_in_game_over_panel", HudAt({0.5f, 1}, {0, -190}, {900, 110}), "", 96,
                    engine::TextAnchor::kMiddleCenter, kGold);
  GameObject& badge = ui::AddBoard(world, board, "new_high_score", HudAt({1, 1}, {-170, -110}, {300, 110}), kRed).gameObject();
  ui::AddLabel(world, badge, "NewRecordText", ui::Fill(), "New record!", 44);
  // The text is a child of the badge, so it tilts along with it.
  badge.transform().SetLocalRotation(-12);
  score.new_high_score = &badge;
  // A new record's share button waits past the right edge and slides into the corner.
  engine::Ref<game::My_NativeShare> s = &share;
  // With its centre 200 units beyond the edge and a width of 190, the button's near side is still
  // 105 units out of view. The press uses the captured reference instead of a static instance, and
  // does nothing once that object is gone.
  engine::Button& share_right = ui::AddButton(world, canvas, "share_right", HudAt({1, 1}, {200, 0}, {190, 190}), "", [s] {
    if (s) s->ShareScreenshotWithText();
  }, {.face = kBlue});
  ui::AddIcon(world, share_right.gameObject(), "ShareRightIcon", Centre({0, 18}, {100, 100}), ui::ShareSprite());
  ui::AddLabel(world, share_right.gameObject(), "ShareRightText", HudAt({0.5f, 0}, {0, 32}, {180, 50}), "Share", 34);
  score.share_right = &share_right.gameObject();

  GameObject& row = ui::AddElement(world, board, "MiniStatistic", Centre({0, 40}, {1000, 180}));
  // Cells 220 wide with centres 250 apart leave gaps of 30, and the outer sides at 485 from the
  // middle fit inside the 1000-wide row.
  AddStatistic(world, row, "Headshots", "Headshots", -375, score.headshots_count_text);
  AddStatistic(world, row, "Apples", "Apples", -125, score.shot_down_apples_count_text);
  AddStatistic(world, row, "Arrows", "Arrows", 125, score.released_arrows_count_text);
  AddStatistic(world, row, "Accuracy", "Accuracy", 375, score.accuracy_text);

  GameObject& money = ui::AddElement(world, board, "money", Centre({-170, -140}, {360, 110}));
  ui::AddIcon(world, money, "MoneyIcon", HudAt({0, 0.5f}, {50, 0}, {90, 90}), ui::CoinSprite());
  score.money_count_text = &ui::AddLabel(world, money, "money_count_text", HudAt({0, 0.5f}, {230, 0}, {250, 100}), "0", 72,
                                         engine::TextAnchor::kMiddleLeft, kGold);
  // The group and its number are stored separately, so the coin and the text can be moved or
  // hidden as one while the number alone is rewritten.
  score.money = &money;
  engine::Button& twice = ui::AddButton(world, board, "DoubleCoins", Centre({220, -140}, {360, 120}), "", [] {
    if (game::ScoreController* s = game::ScoreController::instance.get()) s->ShowRewardVideoTox2Coin();
  }, {.face = kBlue});
  ui::AddIcon(world, twice.gameObject(), "DoubleCoinsIcon", HudAt({0, 0.5f}, {70, 0}, {70, 70}), ui::PlaySprite());
  ui::AddLabel(world, twice.gameObject(), "DoubleCoinsText", HudAt({0, 0.5f}, {230, 0}, {240, 110}), "x2 coins", 50);
  score.rewarted_button = &twice.gameObject();

  GameObject& ways_on = ui::AddElement(world, board, "continue_button", Centre({0, -300}, {1000, 130}));
  ui::AddButton(world, ways_on, "GameOverRestart", Centre({-230, 0}, {420, 120}), "Play again",
                WithPause(&game::PauseGame::Reload));
  // Leaves through Exit2, whereas the pause menu's default leaves through Exit; a change to one
  // does not cover the other.
  ui::AddButton(world, ways_on, "GameOverMenu", Centre({230, 0}, {420, 120}), "Main menu",
                WithPause(&game::PauseGame::Exit2), {.face = kRed});
  // Holds the row with both buttons, so hiding it takes away "Play again" and "Main menu"
  // together.
  score.continue_button = &ways_on;

  // Hidden separately, so showing the end-of-battle canvas does not reveal it. It hangs from the
  // canvas and not from the board, which leaves it independent of what is done to the board.
  GameObject& doubled = Hidden(ui::AddPanel(world, canvas, "Panel_double_coins", Centre({0, 0}, {760, 520}), kBoard).gameObject());
  ui::AddLabel(world, doubled, "DoubledTitle", HudAt({0.5f, 1}, {0, -90}, {700, 100}), "Coins doubled!", 76, engine::TextAnchor::kMiddleCenter, kGold);
  GameObject& double_money = ui::AddElement(world, doubled, "Double_Money", Centre({0, 20}, {420, 120}));
  ui::AddIcon(world, double_money, "DoubleMoneyIcon", HudAt({0, 0.5f}, {60, 0}, {100, 100}), ui::CoinSprite());
  score.double_money_count_text = &ui::AddLabel(world, double_money, "double_money_count_text", HudAt({0, 0.5f}, {270, 0}, {280, 110}),
                                                "0", 80, engine::TextAnchor::kMiddleLeft, kGold);
  score.Double_Money = &double_money;
  ui::AddButton(world, doubled, "DoubleCoinsOk", Centre({0, -170}, {300, 110}), "OK", [] {
    if (game::ScoreController* s = game::ScoreController::instance.get()) s->GiveRewardToPlayer2();
  });
  score.Panel_double_coins = &doubled;
}
}  // namespace

// Needs `services.canvas` and `services.player_weapons` set beforehand. The three components come
// first because the builders take references to them and fill their fields; the controller's two
// fields come last because their groups exist only after AddHud.
game::ContinueButton& AddBattleInterface(engine::World& world, const BattleServices& services,
                                         game::SingleGameController_1& controller) {
  GameObject& level = world.CreateObject("ScoreController");
  auto& score = level.AddComponent<game::ScoreController>();
  score.mask_limit = tuning::kScoreMaskLimit;
  score.continue_money_count = tuning::kContinueStartPrice;
  auto& pause = world.CreateObject("PauseGame").AddComponent<game::PauseGame>();
  auto& proceed = world.CreateObject("ContinueButton").AddComponent<game::ContinueButton>();
  score.ContinueBTN = &proceed;

  const Hud hud = AddHud(world, score, pause);
  AddCoinCounter(world, *services.canvas, services);
  AddWeaponSlotPanel(world, services);
  AddPauseMenu(world, pause);
  AddContinuePopUp(world, score);
  // The share overlay is an argument, so it is built before the canvas whose share button refers
  // to it.
  AddGameOverCanvas(world, score, AddShareOverlay(world));
  controller.ScoreText = hud.score_group;
  controller.PausePanel = hud.pause_group;
  return proceed;
}

}  // namespace content
