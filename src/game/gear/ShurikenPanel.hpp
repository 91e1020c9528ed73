#pragma once
// The shop's shurikens, second weapon number 2.
#include "game/gear/SecondWeaponPanel.hpp"

namespace game {

class ShurikenPanel : public SecondWeaponPanel {
 protected:
  GearList List() const override;
  int Kind() const override { return 2; }
};

}  // namespace game
