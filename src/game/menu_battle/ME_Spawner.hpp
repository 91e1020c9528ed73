#pragma once
// Keeps one light archer on each side of the menu's small battle: both at the start, and a new
// one on the same side 2 s of real time after a death. While helmet 35 is worn the second pair
// of templates is used.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/resources.hpp"

namespace game {

class ME_Spawner : public engine::Component {
 public:
  static inline engine::Ref<ME_Spawner> instance;

  // 0 left, 1 right; 2 left and 3 right while helmet 35 is worn.
  std::vector<engine::ObjectTemplate> enemies;
  // For the report: archers made and archers killed since the menu opened.
  int spawned_count = 0;
  int kills_count = 0;

  void Awake() override { instance = this; }
  void Start() override;

  void SpawnNewEnemy(bool is_left_enemy);
  void Spawn(bool is_left_enemy);

 private:
  engine::Routine SpawnAfterRealDelay(bool is_left_enemy);
};

}  // namespace game
