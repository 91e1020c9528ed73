#pragma once
// State carried from scene to scene, and the player's answer to the advertising consent. One
// instance for the whole run, made when the class is first used.
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace game::Assets::All_Scripts {

class Status_Scene {
 public:
  static Status_Scene Inst;

  std::string scene_forLoad = "MainMenu";
  float count_load_level1_scene = 0;
  int enter_SsceneMainMenu = 0;
  bool status_MatchMaking = true;
  bool status_Close_mMatch = true;
  int score_left = 0;
  int score_right = 0;
  bool status_delete_strels = false;
  std::string my_location;
  engine::Ref<engine::GameObject> new_enemy_gameObj;
  engine::Ref<engine::GameObject> new_player_gameObj;
  bool stat_exit_mainGame = false;
  // The player-side setting, kept in step by the settings screen.
  bool MainCamera_orientation = true;
  bool status_HP_enemy = true;
  bool status_HP_player = true;
  bool ADS_first_enter = true;
  bool status_timer_shows_after_dead = false;
  bool status_visible_small_banner = true;
  bool status_create_inv_native_rezult = false;
  std::string what_is_this_scene;
  bool status_order_invitation = true;
  bool status_first_shot_after_dead = true;
  bool Status_localUser_authenticated = false;

  void SetAcces_GDPR(bool stat_GDPR) { Admob_statusGDPR = stat_GDPR; }
  bool GetAcces_GDPR() const { return Admob_statusGDPR; }
  // Takes the consent from "visiblToggleAdMob" (0 = personalised adverts allowed); a player who
  // was never asked counts as consenting.
  void Inspection_dataToglesGDPR();

 private:
  bool Admob_statusGDPR = true;
};

}  // namespace game::Assets::All_Scripts

namespace game {
using Assets::All_Scripts::Status_Scene;
}  // namespace game
