#include "game/duel/PlayerEquipment_TwoPlayers.hpp"

#include "game/gear/EquipmentSprites.hpp"

namespace game {

void PlayerEquipment_TwoPlayers::Awake() {
  // The helmet template loads at the first frame's dressing, once the saved gear is read.
}

void PlayerEquipment_TwoPlayers::Start() {
  if (const EquipmentSprites* catalogue = EquipmentSprites::instance.get()) {
    bows = catalogue->bows;
    spears = catalogue->spears;
    spears_blade = catalogue->spears_blade;
    shurikens = catalogue->shurikens;
  }
  Init();
}

}  // namespace game
