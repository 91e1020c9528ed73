#pragma once
// The tutorial scene's guide. Its lessons come with the tutorial; the battle already hands it
// the kills made while it runs.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class Tutorial : public engine::Component {
 public:
  static inline engine::Ref<Tutorial> instance;

  int enemies_killed = 0;

  void Awake() override { instance = this; }
  void EnemyDead() { ++enemies_killed; }
};

}  // namespace game
