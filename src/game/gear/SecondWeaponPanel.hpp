#pragma once
// The gear panels of the second weapon, spears, shurikens and axes: the player carries one second
// weapon, the kind last equipped here. Equip buttons stay in place and are switched off instead
// of hidden, and a kind that is not carried never looks equipped.
#include "game/gear/GearShopPanel.hpp"

namespace game {

class SecondWeaponPanel : public GearShopPanel {
 public:
  void OnEnable() override;
  void Start() override;

  // Switches the equip button of slot `id` on or off: its picture, its press and its caption.
  void EquipButton(int id, bool value);
  void CheckEquipment();
  // While another kind is carried, this kind's chosen item shows as owned, not equipped.
  void UnEquipButton();
  // By number, at start: marks and stores item `id` as chosen; the second weapon is left alone.
  void EquipItem(int id);
  // From the equip button: also makes this kind the second weapon.
  void Equip(int n) override;

 protected:
  // This panel's number in `player_second_weapon`: 1 spear, 2 shuriken, 3 axe.
  virtual int Kind() const = 0;
  void BuyItem(int n) override;

 private:
  void Choose(int n);
};

}  // namespace game
