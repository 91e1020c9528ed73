/*
 * Builds the main menu's pop-ups on the canvas and wires them to the game's scripts in both
 * directions. Buttons call script methods through handles captured in their click actions, while
 * the scripts' own fields receive the images, labels and sprites through which their state is
 * shown. A pop-up comes from AddPopup, is filled with its content, gets its way out and is
 * returned inactive, so the caller decides what opens it. The scripts are passed by reference and
 * must exist before their panel is built.
 */
#include "content/scenes/main_menu_panels.hpp"

#include <functional>
#include <string>

#include "content/scenes/shell_ui.hpp"
#include "content/ui/menu_icons.hpp"
#include "content/ui/ui_kit.hpp"

namespace content {
namespace {
using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using ui::Place;

// Offsets elsewhere are plain numbers that assume this size. A tile reaches 110 below its centre
// and the 56-high caption, centred at -150, begins at -122, which leaves 12 units between them. A
// new size needs new offsets in AddSwitch and SwitchIcon.
constexpr Vec2 kMainMenuPanelsTileSize{220, 220};
constexpr int kCaptionSize = 40;
constexpr int kValueSize = 50;
constexpr engine::Color kMainMenuPanelsGold = engine::Color::Rgb(255, 214, 110);

// Hides the pop-up once its click has sounded.
std::function<void()> Closes(Ref<game::ButtonSound> sound, GameObject& panel) {
  // The handle is copied into the click action, which runs long after the reference parameter is
  // gone, and it is tested at the click, not now.
  Ref<GameObject> target = &panel;
  return WithClick(sound, [target] {
    if (target) target->SetActive(false);
  });
}

// Both members refer to objects created in the world, so they stay usable when the Switch itself
// was a temporary; the callers below take `.face` straight from the returned value.
struct Switch {
  GameObject& face;
  engine::Text& caption;
};
// A settings switch: a square button with its caption under it.
Switch AddSwitch(engine::World& world, GameObject& board, const std::string& name, Vec2 at,
                 const std::string& caption, std::function<void()> click) {
  // The button's own text stays empty because an icon, and for some switches a value, is laid on
  // its face afterwards. `name` also prefixes the caption's object name, so "Sound" gives
  // "SoundCaption".
  engine::Button& button = ui::AddButton(world, board, name, At(at, kMainMenuPanelsTileSize), "", std::move(click),
                                         Look(kWoodButton));
  engine::Text& label = ui::AddLabel(world, board, name + "Caption", At(at + Vec2{0, -150}, {340, 56}),
                                     caption, kCaptionSize);
  return {button.gameObject(), label};
}

// The pop-up's own way out at the bottom of its board; the pop-up starts hidden.
GameObject& Finish(engine::World& world, const Popup& popup, const std::string& back_name,
                   Ref<game::ButtonSound> sound) {
  // Anchored to the middle of the board's bottom edge, so the same numbers fit boards of different
  // heights, such as 940 and 820.
  ui::AddButton(world, popup.board, back_name, Anchored({0.5f, 0}, {0, 110}, {360, 110}), "Back",
                Closes(sound, popup.panel));
  popup.panel.SetActive(false);
  return popup.panel;
}

// A switch's picture on its own (fills the tile) or above its value.
engine::Image& SwitchIcon(engine::World& world, GameObject& face, const std::string& name, bool with_value) {
  // With a value the picture spans -22 to 98 vertically and the value, 64 high around -62, spans
  // -94 to -30, so both fit a 220 tile with 8 units between them.
  const Place place = with_value ? At({0, 38}, {120, 120}) : At({0, 0}, {150, 150});
  // Created without a sprite: the caller either assigns one at once, as the side switch does, or
  // gives the image to GameSettings along with the sprites to choose from.
  engine::Image& icon = ui::AddIcon(world, face, name + "Icon", place, nullptr);
  return icon;
}

// The text starts empty and the returned label goes into a GameSettings field, so the value shown
// is not set by the panel itself.
engine::Text& SwitchValue(engine::World& world, GameObject& face, const std::string& name) {
  return ui::AddLabel(world, face, name + "Value", At({0, -62}, {200, 64}), "", kValueSize);
}

// A statistics row: what is counted on the left, the number on the right.
engine::Text& AddStatisticRow(engine::World& world, GameObject& board, const std::string& name, float y,
                              const std::string& caption) {
  // The caption's box runs from -440 to 200 and the number's from 200 to 460, so they meet without
  // overlapping. Widening one means narrowing the other.
  ui::AddLabel(world, board, name + "Caption", At({-120, y}, {640, 60}), caption, 42,
               engine::TextAnchor::kMiddleLeft);
  return ui::AddLabel(world, board, name, At({330, y}, {260, 60}), "0", 42,
                      engine::TextAnchor::kMiddleRight, kMainMenuPanelsGold);
}
}  // namespace

GameObject& AddSettingsPanel(engine::World& world, GameObject& canvas, Ref<game::ButtonSound> sound,
                             game::GameSettings& settings) {
  Popup popup = AddPopup(world, canvas, "SettingsPanel", {1240, 940}, "Settings");
  GameObject& board = popup.board;
  Ref<game::GameSettings> s = &settings;
  // Turns a GameSettings method into a click action. The member pointer is captured by value and
  // called on the tested handle, so one helper serves the six switches.
  auto act = [sound, s](void (game::GameSettings::*operation)()) {
    return WithClick(sound, [s, operation] {
      if (s) (s.get()->*operation)();
    });
  };
  // Columns are 380 apart, which leaves 40 units between the 340-wide captions. The rows are 310
  // apart: the upper captions end at 42 and the lower tiles begin at 20.
  constexpr float kColumn = 380, kTopRow = 220, kBottomRow = -90;

  GameObject& sound_face = AddSwitch(world, board, "Sound", {-kColumn, kTopRow}, "Sound", act(&game::GameSettings::Sound)).face;
  // The script receives the image and a sprite for each of its two states, so it can swap pictures
  // without knowing how the panel is laid out.
  settings.sound_img = &SwitchIcon(world, sound_face, "Sound", false);
  settings.sound_on = ui::SpeakerSprite(true);
  settings.sound_off = ui::SpeakerSprite(false);

  GameObject& music_face = AddSwitch(world, board, "Music", {0, kTopRow}, "Music", act(&game::GameSettings::Music)).face;
  settings.music_img = &SwitchIcon(world, music_face, "Music", false);
  settings.music_on = ui::NoteSprite(true);
  settings.music_off = ui::NoteSprite(false);

  GameObject& side_face = AddSwitch(world, board, "PlayerPotision", {kColumn, kTopRow}, "Your side",
                                    act(&game::GameSettings::PlayerPotision)).face;
  // This image is not handed to the script, so the bow stays; what can change on this tile is the
  // value label below it.
  SwitchIcon(world, side_face, "PlayerPotision", true).sprite = ui::BowSprite();
  settings.player_potision_text = &SwitchValue(world, side_face, "PlayerPotision");

  GameObject& tip_face = AddSwitch(world, board, "AimingTip", {-kColumn, kBottomRow}, "Aiming tip",
                                   act(&game::GameSettings::AimingTip)).face;
  settings.aiming_tip_img = &SwitchIcon(world, tip_face, "AimingTip", true);
  settings.aiming_tip_spr_1 = ui::TrajectoryDotsSprite();
  settings.aiming_tip_spr_2 = ui::GuideLineSprite();
  settings.aiming_tip_text = &SwitchValue(world, tip_face, "AimingTip");

  // The whole Switch is kept here, unlike the others, because the caption starts empty and is
  // handed to the script too, as invitation_text.
  Switch invitation = AddSwitch(world, board, "Invitation", {0, kBottomRow}, "",
                                act(&game::GameSettings::Button_Invitation));
  settings.invitation_img = &SwitchIcon(world, invitation.face, "Invitation", false);
  settings.invitation_spr_on = ui::EnvelopeSprite(true);
  settings.invitation_spr_off = ui::EnvelopeSprite(false);
  settings.invitation_text = &invitation.caption;

  GameObject& background_face = AddSwitch(world, board, "ChangeBackground", {kColumn, kBottomRow}, "Background",
                                          act(&game::GameSettings::ChangeBackground)).face;
  settings.background_text = &AddBackgroundSwitchFace(world, background_face, "ChangeBackground", kMainMenuPanelsTileSize.y);

  return Finish(world, popup, "Back", sound);
}

GameObject& AddStatisticsPanel(engine::World& world, GameObject& canvas, Ref<game::ButtonSound> sound,
                               game::MainMenuStatistics& statistics) {
  Popup popup = AddPopup(world, canvas, "StatisticPanel", {1100, 940}, "Statistics");
  GameObject& board = popup.board;
  statistics.best_score = &ui::AddLabel(world, board, "BestScore", At({0, 310}, {900, 64}), "", 52,
                                        engine::TextAnchor::kMiddleCenter, kMainMenuPanelsGold);
  // Pairs a row's texts with the field that will hold its number, so adding a statistic takes one
  // more line in the table below.
  struct Row {
    const char* name;
    const char* caption;
    Ref<engine::Text> game::MainMenuStatistics::*label;
  };
  const Row rows[] = {
      {"Headshots", "Headshots", &game::MainMenuStatistics::headshots},
      {"HeadshotsCombo", "Most headshots in a row", &game::MainMenuStatistics::headshots_combo},
      {"Apples", "Apples hit", &game::MainMenuStatistics::apples},
      {"Arrows", "Arrows shot", &game::MainMenuStatistics::arrows},
      {"Accuracy", "Accuracy", &game::MainMenuStatistics::accuracy},
      {"Kills", "Enemies killed", &game::MainMenuStatistics::kills},
      {"Deaths", "Battles lost", &game::MainMenuStatistics::deaths},
      {"MoneyEarned", "Coins earned", &game::MainMenuStatistics::money_earned},
  };
  // Eight rows run from 225 down to 225 - 7 * 66 = -237. A further row would land at -303, closer
  // to the Back button at the board's bottom.
  float y = 225;
  for (const Row& row : rows) {
    // The member access binds before `.*`, so this reads as statistics.*(row.label) and fills the
    // field named by the row.
    statistics.*row.label = &AddStatisticRow(world, board, row.name, y, row.caption);
    y -= 66;
  }
  return Finish(world, popup, "StatisticsBack", sound);
}

GameObject& AddExitPanel(engine::World& world, GameObject& canvas, Ref<game::ButtonSound> sound,
                         game::ExitScript2& back_key) {
  Popup popup = AddPopup(world, canvas, "ExitPanel", {900, 460}, "Leave the game?");
  Ref<game::ExitScript2> exit = &back_key;
  ui::AddButton(world, popup.board, "ExitYes", At({-200, -70}, {330, 130}), "Yes",
                [sound] {
                  // Called without WithClick, since this one call covers both the sound and the
                  // exit; wrapping it would add a second click.
                  if (sound) sound->PlaySoundAndExitGame();
                },
                Look(kRefuseColor, 56));
  Ref<GameObject> panel = &popup.panel;
  ui::AddButton(world, popup.board, "ExitNo", At({200, -70}, {330, 130}), "No",
                WithClick(sound,
                          [panel, exit] {
                            // The two handles are tested separately, so the back key is still
                            // reset if the panel is gone.
                            if (panel) panel->SetActive(false);
                            if (exit) exit->ResetExitBool();
                          }),
                Look(kPlayColor, 56));
  popup.panel.SetActive(false);
  return popup.panel;
}

GameObject& AddCoinsPanel(engine::World& world, GameObject& canvas, Ref<game::ButtonSound> sound) {
  Popup popup = AddPopup(world, canvas, "GotCoinsPanel", {820, 520}, "Free coins!");
  ui::AddIcon(world, popup.board, "GotCoinsIcon", At({-170, 20}, {140, 140}), ui::CoinSprite());
  // The amount is fixed text, repeated on the menu's free-coins button, so the two have to be
  // changed together. Wrapping is off to keep the large figure on one line.
  ui::AddLabel(world, popup.board, "GotCoinsAmount", At({80, 20}, {300, 120}), "+100", 96,
               engine::TextAnchor::kMiddleLeft, kMainMenuPanelsGold)
      .wrap = false;
  ui::AddButton(world, popup.board, "GotCoinsOk", At({0, -160}, {300, 110}), "OK",
                Closes(sound, popup.panel));
  popup.panel.SetActive(false);
  return popup.panel;
}

GameObject& AddPrivacyPanel(engine::World& world, GameObject& canvas, Ref<game::ButtonSound> sound,
                            game::MainMenu& menu) {
  Popup popup = AddPopup(world, canvas, "Privacy_preferences", {1240, 820}, "Privacy");
  GameObject& board = popup.board;
  ui::AddLabel(world, board, "PrivacyExplained", At({0, 170}, {1100, 160}),
               "Personalised adverts use data from this device to show you adverts that suit you. "
               "You will see adverts either way.",
               40);
  menu.toggle_AdMob = &AddCheckBox(world, board, "PersonalisedAds", At({-150, 10}, {820, 100}), "Personalised adverts");
  Ref<game::MainMenu> m = &menu;
  Ref<GameObject> panel = &popup.panel;
  // SubmitButton runs before the panel is hidden. PrivacyBack hides the panel without that call,
  // so leaving that way submits nothing.
  ui::AddButton(world, board, "Submit", At({400, 10}, {280, 110}), "Submit",
                WithClick(sound,
                          [m, panel] {
                            if (m) m->SubmitButton();
                            if (panel) panel->SetActive(false);
                          }),
                Look(kPlayColor));
  // Leaves the panel open, so the player comes back to the choice after looking at the policy.
  ui::AddButton(world, board, "PrivacyPolicy", At({0, -130}, {460, 90}), "Privacy policy",
                WithClick(sound, [m] { if (m) m->OpenPrivacePolicy(); }),
                Look(kBoardColor, 40, engine::Color::Rgb(255, 220, 140)));
  menu.Privacy_preferences = &popup.panel;
  return Finish(world, popup, "PrivacyBack", sound);
}

}  // namespace content
