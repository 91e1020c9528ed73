#pragma once
// The one continue of a battle: the interface comes back, the player is recreated, and every
// enemy on the field burns.
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/resources.hpp"

namespace game {

class EnemySpawner;
class PlayerEquipment;

class ContinueButton : public engine::Component {
 public:
  static inline engine::Event<> OnDestroyEnemies;

  engine::Ref<engine::GameObject> player;
  engine::ObjectTemplate player_instace;
  engine::Ref<EnemySpawner> enemy_spawner;
  engine::Ref<PlayerEquipment> player_equipment;
  engine::ObjectTemplate spawn_particles;

  void Awake() override;

  void ContinueByWatchAds();
  void ChangeCanvas();
  void RecreatePlayer();
  void KillAllEnemies();
  void RestoreTime();

  int continues_used() const { return continues_used_; }

 private:
  int continues_used_ = 0;
};

}  // namespace game
