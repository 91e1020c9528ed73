#pragma once
// Part of each enemy: when it enters the scene's removal zone, the enemy's platform is killed.
#include "engine/core/component.hpp"

namespace game {

class EnemyPlatform;

class EnemyDestroyer : public engine::Component {
 public:
  engine::Ref<EnemyPlatform> enemy_platform;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
