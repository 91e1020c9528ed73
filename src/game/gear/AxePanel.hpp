#pragma once
// The shop's axes, second weapon number 3.
#include "game/gear/SecondWeaponPanel.hpp"

namespace game {

class AxePanel : public SecondWeaponPanel {
 protected:
  GearList List() const override;
  int Kind() const override { return 3; }
};

}  // namespace game
