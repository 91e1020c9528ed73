#pragma once
// The continue offered after the player's death. The button and its rewarded video come with the
// level flow; the news it sends to every living enemy is here.
#include "engine/core/event.hpp"

namespace game {

class ContinueButton {
 public:
  static inline engine::Event<> OnDestroyEnemies;
};

}  // namespace game
