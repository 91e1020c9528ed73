#pragma once
// The duel's hearts, respawns and end. A killed player loses a heart and comes back after
// `spawn_delay` at a random height on their own column, shielded; the first player out of
// hearts ends the duel, in slow motion or after the other's last status has run its course.
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"

namespace game {

class BonusSpawner_TwoPlayers;
class Multi_Touch_System_K;

class PlayerSpawner_TwoPlayers : public engine::Component {
 public:
  static constexpr int kMaxHearts = 7;

  engine::Ref<BonusSpawner_TwoPlayers> bonus_spawner;
  engine::Ref<engine::GameObject> player_1_instance, player_2_instance;
  engine::ObjectTemplate player_1_prefab, player_2_prefab;
  int player_1_hearts_count = 3, player_2_hearts_count = 3;
  // The blinking of a player's last heart icon.
  engine::Ref<engine::Animator> player_1_heart_1_anim, player_2_heart_1_anim;
  std::vector<engine::Ref<engine::GameObject>> player_1_hearts, player_2_hearts;
  engine::Ref<Multi_Touch_System_K> multi_touch_system;
  engine::ObjectTemplate spawn_particles;
  float spawn_delay = 2;
  engine::Ref<engine::GameObject> panel, pause_game, game_over;
  bool is_game_over = false;
  engine::Ref<engine::GameObject> player_1_win_text, player_2_win_text, nobody_wins;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void SpawnPlayer(int player_number);
  void AddHeart(float bullet_velocity_x);
  void SpawnPlayer1();
  void SpawnPlayer2();
  void SlowdownDown();
  void ShowGameOverPanel();

  bool IsOut(int player_number) const { return Hearts(player_number) <= 0; }
  int Deaths(int player_number) const { return player_number == 1 ? player_1_dead_count : player_2_dead_count; }
  int Hearts(int player_number) const { return player_number == 1 ? player_1_hearts_count : player_2_hearts_count; }
  // The text the end panel shows; empty while the duel runs.
  const std::string& Result() const { return result_; }

 private:
  struct Player {
    int& hearts;
    int& deaths;
    bool& counted_out;
    std::vector<engine::Ref<engine::GameObject>>& icons;
    engine::Ref<engine::Animator>& last_heart_blink;
  };
  Player Side(int player_number);
  void Player_Was_Killed(int player_number);
  void Respawn(int player_number);
  void ShowHeartIcons(Player player);
  void BlinkLastHeart(Player player);
  // The survivor's status that will still kill it, as the wait before the panel; 0 for none.
  float DeathPendingFor(int player_number) const;

  bool is_player_1_dead = false, is_player_2_dead = false;
  int player_1_dead_count = 0, player_2_dead_count = 0;
  engine::Vec2 min_spawn_pos{-15, -9.74f}, max_spawn_pos{-15, 3};
  engine::Vec2 player_1_new_spawn_pos, player_2_new_spawn_pos;
  std::string result_;
};

}  // namespace game
