#pragma once
// The shop's bows, locked by best score only.
#include "game/gear/WornGearPanel.hpp"

namespace game {

class BowsPanel : public WornGearPanel {
 protected:
  GearList List() const override;
};

}  // namespace game
