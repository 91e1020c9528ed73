#pragma once
// The main menu's settings screen. It also loads the settings from the save the first time the
// menu opens in a run (or earlier: the start-up loading is the same piece of logic), and keeps
// GlobalVariables and the save in step with every switch.
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/vector_sprite.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace game {

class GameSettings : public engine::Component {
 public:
  using Sprite = std::shared_ptr<const engine::VectorSprite>;

  bool sound = true;
  bool music = true;
  bool player_potision = true;
  bool invitation = true;
  // Kept for the first run when nothing is stored yet (the save gets 0).
  int aiming_tip = 1;
  engine::Ref<engine::Image> sound_img;
  engine::Ref<engine::Image> music_img;
  engine::Ref<engine::Image> invitation_img;
  engine::Ref<engine::Image> aiming_tip_img;
  Sprite sound_on, sound_off;
  Sprite music_on, music_off;
  Sprite invitation_spr_on, invitation_spr_off;
  Sprite aiming_tip_spr_1, aiming_tip_spr_2;
  engine::Ref<engine::Text> background_text;
  engine::Ref<engine::Text> player_potision_text;
  engine::Ref<engine::Text> invitation_text;
  engine::Ref<engine::Text> aiming_tip_text;
  // How many background pictures the first run picks its random one from.
  int background_pictures = 4;
  bool is_aiming_tip_button_pressed = false;

  void Awake() override;

  // Reads the settings into GlobalVariables once per run, writing the defaults of missing keys.
  // Later calls do nothing (GlobalVariables::is_first_launch is then set).
  static void LoadSettings(int first_run_aiming_tip, int background_pictures);

  void Button_Invitation();
  void PlayerPotision();
  void Sound();
  void Music();
  void AimingTip();
  void ChangeBackground();
  void SwitchSetting();

 private:
  // Inverts a switch, stores it under `key` and copies it into GlobalVariables.
  void Flip(bool& setting, bool& global, const char* key);
  static void ShowSwitch(const engine::Ref<engine::Image>& image, bool on, const Sprite& on_sprite,
                         const Sprite& off_sprite);
};

}  // namespace game
