#pragma once
// Dresses a duel player in the saved gear: the battle's dressing, one per player, with the
// pictures from the duel's catalogue and no bonus of any kind.
#include "game/gear/PlayerEquipment.hpp"

namespace game {

class PlayerEquipment_TwoPlayers : public PlayerEquipment {
 public:
  // Each player has its own: no shared instance.
  void Awake() override;
  void Start() override;
  // No extra health, gold or trajectory tips in the duel.
  void AddEquipmentBonus() override {}
};

}  // namespace game
