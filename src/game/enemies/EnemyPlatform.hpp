#pragma once
// The platform an enemy stands on. Its removal, 4 s after the enemy's death or when the enemy
// falls into a removal zone, is what tells the spawner that the enemy has left the battle.
#include "engine/core/component.hpp"

namespace game {

class E_dead;

class EnemyPlatform : public engine::Component {
 public:
  engine::Ref<E_dead> e_dead;
  bool isUsed = false;

  void Kill();
  void DestroyAfterTime();
  void OnDestroy() override;
};

}  // namespace game
