#pragma once
// The shop's helmets: besides best-score locks, helmets can be locked by lifetime apples hit and
// headshots.
#include "game/gear/WornGearPanel.hpp"

namespace game {

class HelmetsPanel : public WornGearPanel {
 public:
  std::vector<int> lock_apples_slots;
  std::vector<int32_t> target_apples_values;
  std::vector<int> lock_headshots_slots;
  std::vector<int32_t> target_headshots_values;

 protected:
  GearList List() const override;
  std::string HeldLock(int n) const override;
};

}  // namespace game
