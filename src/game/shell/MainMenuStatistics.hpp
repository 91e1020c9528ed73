#pragma once
// The main menu's statistics panel: the lifetime totals as loaded at start-up.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"

namespace game {

class MainMenuStatistics : public engine::Component {
 public:
  engine::Ref<engine::Text> best_score;
  engine::Ref<engine::Text> best_score_2;
  engine::Ref<engine::Text> headshots;
  engine::Ref<engine::Text> headshots_combo;
  engine::Ref<engine::Text> apples;
  engine::Ref<engine::Text> arrows;
  engine::Ref<engine::Text> accuracy;
  engine::Ref<engine::Text> kills;
  engine::Ref<engine::Text> deaths;
  engine::Ref<engine::Text> money_earned;

  void Start() override { SetStatisticValues(); }
  void SetStatisticValues();
};

}  // namespace game
