#pragma once
// The battle's coin and arrow-stock panel. Coins and stocks on screen come with the level's
// coin display; for now it records what it was asked to pay and spend.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class GameInventoryPanel : public engine::Component {
 public:
  static inline engine::Ref<GameInventoryPanel> instance;

  std::vector<int> coins_added;
  std::vector<int> arrows_spent;

  void Awake() override { instance = this; }
  void AddCoins(int count) { coins_added.push_back(count); }
  void SpendArrow(int arrow_id) { arrows_spent.push_back(arrow_id); }
};

}  // namespace game
