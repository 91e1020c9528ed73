#pragma once
// Sends the duel's bonus hearts: one at a time, the next only after the last was taken, at a
// random point between the players after a random wait.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"

namespace game {

class PlayerSpawner_TwoPlayers;

class BonusSpawner_TwoPlayers : public engine::Component {
 public:
  engine::Ref<PlayerSpawner_TwoPlayers> player_spawner;
  engine::ObjectTemplate heart_bonus;
  float min_spawn_time = 5, max_spawn_time = 10;
  engine::Vec2 min_spawn_pos, max_spawn_pos;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void SpawnNextBonus(float bullet_velocity_x);
  void SpawnBonus();
  void DestroyHeart();

  const engine::GameObject* Heart() const { return heart_instance.get(); }

 private:
  engine::Ref<engine::GameObject> heart_instance;
  bool is_spawning = false;
  bool stopped_ = false;
};

}  // namespace game
