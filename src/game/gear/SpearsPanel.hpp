#pragma once
// The shop's spears, second weapon number 1.
#include "game/gear/SecondWeaponPanel.hpp"

namespace game {

class SpearsPanel : public SecondWeaponPanel {
 protected:
  GearList List() const override;
  int Kind() const override { return 1; }
};

}  // namespace game
