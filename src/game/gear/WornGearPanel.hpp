#pragma once
// The gear panels of what the archer wears, helmets and bows: the equip button of an owned item
// is shown, and hidden on the equipped one; an equipped item that is not owned falls back to 0.
#include "game/gear/GearShopPanel.hpp"

namespace game {

class WornGearPanel : public GearShopPanel {
 public:
  void Start() override;

  void CheckEquipment();
  // At start: equips `id` when it is owned, otherwise item 0, and stores that.
  void CheckEquipItem(int id);
  void CheckEquipButtons(int id);
  // By number: equips item `id` if it is owned; the archer is re-dressed in every case.
  void EquipItem(int id);
  void Equip(int n) override;

 protected:
  void BuyItem(int n) override;

 private:
  void Wear(int n);
};

}  // namespace game
