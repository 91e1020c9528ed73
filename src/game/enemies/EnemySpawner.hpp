#pragma once
// Sends the endless waves of the single-player battle: one archer at a time at first, then two
// shooting enemies at a time, with mages, helmets, apples and spearmen mixed in as the count
// grows, and swordsmen from the right edge every 5 to 14 s from a random point on.
#include <array>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"

namespace game {

class PlayerHPD;

class EnemySpawner : public engine::Component {
 public:
  engine::Ref<PlayerHPD> player_hp;
  engine::ObjectTemplate archer, archer_with_helmet, archer_with_apple, archer_with_helmet_2, archer_with_helmet_3;
  engine::ObjectTemplate spearman, spearman_with_helmet;
  engine::ObjectTemplate swordsman, swordsman_with_shield, swordsman_with_shield_in_helmet,
      swordsman_with_metal_shield;
  engine::ObjectTemplate mage, mage_wist_shield, mage_teleport, mage_two_fireballs, ice_mage;
  // Width over height of the screen the battle is played on.
  float screen_aspect = 16.0f / 9.0f;
  // A battle that starts as if this many enemies had already come (a testing and balancing
  // aid, so the later phases can be reached); 0 is a fresh battle.
  int already_spawned = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void SpawnNextEnemy();
  void ContinueSpawnAfterResurrectPlayer(engine::GameObject& player);
  void SpawnFirstEnemy();
  void SpawnEnemy();
  void SpawnArcher();
  void SpawnMage();
  void StartSpawnSwordsmans();
  void SpawnSwordsman();
  void SpawnRandomEnemy();
  void SpawnRandomArcher();
  void SpawnRandomMage();
  void SpawnRandomSwordsman();
  void IncreaseSpawnedEnemyCount(bool is_archer);

  int spawned_enemy_count = 0;
  int archers_count = 0;
  int test = 0;
  int mages_spawn_start_value = 0;
  int two_enemies_spawn_start_value = 0;
  bool we_can_spawn_swordsmans = false;
  bool we_start_spawn_second_enemy = false;
  bool cancel_invoke_spawn_enemy = false;
  // Enemies created so far, by E_hp::types_of_enemies.
  std::array<int, 4> spawned_by_kind{};

 private:
  bool PlayerIsDead() const;
  bool PlayerIsWounded() const;
  // Runs every phase the earlier enemies' count has reached, from the first enemy on.
  void StartAfterEarlierEnemies();
  void Spawn(const engine::ObjectTemplate& tmpl, engine::Vec2 pos);
};

}  // namespace game
