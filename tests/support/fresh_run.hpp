#pragma once
// A fresh launch of the game for one test: an empty save, and the run-long static state (settings,
// scene-to-scene state, inventory, statistics) at its start-of-run values. Restored on the way
// out, so no test sees another's leftovers.
#include "game/gear/LoadInventory.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/gear/Player_statistics.hpp"
#include "game/shell/CheckValue.hpp"
#include "game/shell/Status_Scene.hpp"
#include "game/state/GlobalVariables.hpp"
#include "support/temp_prefs.hpp"

namespace testsupport {

class FreshRun {
 public:
  FreshRun() { ResetRunState(); }
  ~FreshRun() { ResetRunState(); }
  FreshRun(const FreshRun&) = delete;
  FreshRun& operator=(const FreshRun&) = delete;

  // As a restart of the game: the save file stays, everything in memory starts over.
  void Restart() {
    prefs.Reopen();
    ResetRunState();
  }

  TempPrefs prefs;

 private:
  static void ResetRunState() {
    using G = game::GlobalVariables;
    G::player_potision = false;
    G::sound = false;
    G::music = false;
    G::is_music_paused = false;
    G::background_id = 0;
    G::invitation = true;
    G::aiming_tip = 1;
    G::tutorial_is_completed = false;
    G::next_scene_after_tutorial.clear();
    G::is_first_launch = false;
    G::status_show_tutorial_scene = false;
    G::deaths_from_first_enemy_count = 0;
    G::is_exit_or_reload = false;
    game::Status_Scene::Inst = game::Status_Scene();
    game::CheckValue::pressButton1 = game::CheckValue::pressButton2 = false;
    game::CheckValue::pressButton3 = game::CheckValue::pressButton4 = false;
    game::LoadInventory::ForgetLoaded();
    game::PlayerInventory::money_count = 0;
    using S = game::Player_statistics;
    S::total_headshots_count = S::total_headshots_combo = S::total_apples_count = S::total_arrows_count = 0;
    S::total_number_of_hits = S::total_accuracy = S::total_kills = S::total_deaths = S::total_money_earned = 0;
    S::best_score = 0;
    S::ResetStatistics();
  }
};

}  // namespace testsupport
