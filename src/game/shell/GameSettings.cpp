/*
 * Holds each setting in three places: the save, GlobalVariables and this screen's own fields.
 * Loading fills the globals from the save once per run, and Awake then copies them into the
 * fields. Each switch changes its field, writes the save and the global, and redraws through
 * SwitchSetting, which reads the fields. The background is the exception, as its id is kept by the
 * Background object and the global.
 */
#include "game/shell/GameSettings.hpp"

#include <string>

#include "engine/core/random.hpp"
#include "engine/storage/player_prefs.hpp"
#include "game/shell/Background.hpp"
#include "game/shell/BackgroundMusic.hpp"
#include "game/shell/Status_Scene.hpp"
#include "game/state/GlobalVariables.hpp"

namespace game {
namespace {
using engine::PlayerPrefs;
using G = GlobalVariables;

void WriteDefault(const char* key, int value) {
  if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, value);
}
}  // namespace

void GameSettings::LoadSettings(int first_run_aiming_tip, int background_pictures) {
  // A set is_first_launch means the settings have already been loaded in this run; it is set as
  // the last step below.
  if (G::is_first_launch) return;
  WriteDefault("tutorial_is_completed", 0);
  WriteDefault("player_potision", 1);
  WriteDefault("sound", 1);
  WriteDefault("music", 1);
  G::tutorial_is_completed = G::GetBool("tutorial_is_completed");
  G::player_potision = G::GetBool("player_potision");
  G::sound = G::GetBool("sound");
  G::music = G::GetBool("music");
  if (PlayerPrefs::HasKey("aiming_tip")) {
    G::aiming_tip = PlayerPrefs::GetInt("aiming_tip");
  } else {
    // The configured first value is stored, so the tips stay as they were on the next launch.
    PlayerPrefs::SetInt("aiming_tip", first_run_aiming_tip);
    G::aiming_tip = first_run_aiming_tip;
  }
  G::invitation = G::GetBool("invitation");
  // The upper bound is excluded, so four pictures give an id from 1 to 4 and a first run does not
  // start on 0, the plain sky. The number is drawn on each load but stored only when the key is
  // missing.
  WriteDefault("background_id", engine::Random::Range(1, background_pictures + 1));
  G::background_id = PlayerPrefs::GetInt("background_id");
  Status_Scene::Inst.MainCamera_orientation = G::player_potision;
  G::is_first_launch = true;
}

// The order matters: the aiming_tip field goes in as the first-run value and is then overwritten
// with the loaded one, and the fields must be filled before SwitchSetting draws them.
void GameSettings::Awake() {
  LoadSettings(aiming_tip, background_pictures);
  sound = G::sound;
  music = G::music;
  player_potision = G::player_potision;
  invitation = G::invitation;
  aiming_tip = G::aiming_tip;
  SwitchSetting();
}

// Both references are written before SwitchSetting runs, because it draws from the fields and
// would otherwise show the old state.
void GameSettings::Flip(bool& setting, bool& global, const char* key) {
  setting = !setting;
  G::SetBool(key, setting);
  global = setting;
  SwitchSetting();
}

void GameSettings::Button_Invitation() { Flip(invitation, G::invitation, "invitation"); }

void GameSettings::PlayerPotision() {
  Flip(player_potision, G::player_potision, "player_potision");
  Status_Scene::Inst.MainCamera_orientation = player_potision;
}

void GameSettings::Sound() { Flip(sound, G::sound, "sound"); }

void GameSettings::Music() {
  Flip(music, G::music, "music");
  // The flag alone does not affect a playing track, so it is started or stopped here; without a
  // music object just the setting changes.
  if (BackgroundMusic* track = BackgroundMusic::Instance.get()) {
    if (music) {
      track->PlayMusic();
    } else {
      track->StopMusic();
    }
  }
}

void GameSettings::AimingTip() {
  is_aiming_tip_button_pressed = true;
  // 0 -> 1 -> 2 -> 0; a damaged stored value starts the cycle again.
  aiming_tip = aiming_tip >= 0 && aiming_tip < 2 ? aiming_tip + 1 : 0;
  PlayerPrefs::SetInt("aiming_tip", aiming_tip);
  G::aiming_tip = aiming_tip;
  SwitchSetting();
}

void GameSettings::ChangeBackground() {
  if (Background* background = Background::instance.get()) background->ChangeBackground();
  if (background_text) background_text->text = Background::Label();
}

void GameSettings::ShowSwitch(const engine::Ref<engine::Image>& image, bool on, const Sprite& on_sprite,
                              const Sprite& off_sprite) {
  if (image) image->sprite = on ? on_sprite : off_sprite;
}

void GameSettings::SwitchSetting() {
  if (invitation_text) invitation_text->text = "Invitation";
  ShowSwitch(invitation_img, invitation, invitation_spr_on, invitation_spr_off);
  if (player_potision_text) player_potision_text->text = player_potision ? "Left" : "Right";
  ShowSwitch(sound_img, sound, sound_on, sound_off);
  ShowSwitch(music_img, music, music_on, music_off);
  // Values other than 1 and 2 count as off, so a damaged stored value such as 7 hides the image
  // and shows "OFF".
  const bool tip_shown = aiming_tip == 1 || aiming_tip == 2;
  if (aiming_tip_img) {
    aiming_tip_img->SetEnabled(tip_shown);
    if (tip_shown) aiming_tip_img->sprite = aiming_tip == 2 ? aiming_tip_spr_2 : aiming_tip_spr_1;
  }
  if (aiming_tip_text) aiming_tip_text->text = tip_shown ? "ON" : "OFF";
  if (background_text) background_text->text = Background::Label();
}

}  // namespace game
