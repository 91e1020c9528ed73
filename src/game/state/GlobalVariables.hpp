#pragma once
// Game-wide settings and flags for the whole run of the application. They start with these
// values at every launch; the settings are loaded over them when the main menu first opens.
#include <string>
#include <string_view>

namespace game {

class GlobalVariables {
 public:
  static inline bool player_potision = false;  // player side, true = left
  static inline bool sound = false;
  static inline bool music = false;
  static inline bool is_music_paused = false;
  static inline int background_id = 0;
  static inline bool invitation = true;
  static inline int aiming_tip = 1;
  static inline bool tutorial_is_completed = false;
  static inline std::string next_scene_after_tutorial;
  // True once the settings were loaded from the store in this run.
  static inline bool is_first_launch = false;
  static inline bool status_show_tutorial_scene = false;
  static inline int deaths_from_first_enemy_count = 0;
  static inline bool is_exit_or_reload = false;

  // A key holding exactly 1 is true; missing keys and any other value read as false.
  static bool GetBool(std::string_view key);
  static void SetBool(std::string_view key, bool state);
};

}  // namespace game
