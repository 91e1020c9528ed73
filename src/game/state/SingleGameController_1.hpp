#pragma once
// The single-player battle's shared state: the player, whether the player is dead, whether the
// battle is over, and the worn helmet's bonuses.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace game {

class SingleGameController_1 : public engine::Component {
 public:
  static inline engine::Ref<SingleGameController_1> instance;

  bool isPlayerDead = false;
  bool isGameOver = false;
  engine::Ref<engine::GameObject> Canvas;
  engine::Ref<engine::GameObject> Skills_Canvas;
  engine::Ref<engine::GameObject> PausePanel;
  engine::Ref<engine::GameObject> ScoreText;
  engine::Ref<engine::GameObject> player;
  bool is_helmet_on_player = false;
  bool use_helmet_with_gold_bonus = false;
  int gold_bonus_count = 0;
  bool firs_enemy_was_killed = false;

  void Awake() override;
  void Start() override;
  void PlayerDead();
  // A second after the death: the continue offer, the battle's controls hidden, coins settled.
  void GameOver();
};

}  // namespace game
