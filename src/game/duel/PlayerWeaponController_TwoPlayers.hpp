#pragma once
// A duel player's weapon controller: the single-play controller fed by the duel's touch
// dispatcher instead of the screen, with the player's number, its weapon-slot panel and its
// spawn shield, which goes down at the first shot of a life or at death.
#include <vector>

#include "game/battle/PlayerWeaponController.hpp"

namespace game {

class CurrentWeapon_TwoPlayers;
class EnergyShield_TwoPlayers;

class PlayerWeaponController_TwoPlayers : public PlayerWeaponController {
 public:
  int player_number = 1;  // 1 the left player, any other the right one
  engine::Ref<CurrentWeapon_TwoPlayers> current_weapon;
  bool is_Dead = false;
  bool enegry_shield_is_deactivated = false;
  // Entry k - 1 belongs to arrow kind k; handed to the panel, which shows the selected one.
  std::vector<engine::Ref<engine::GameObject>> arrow_effects;
  engine::Ref<EnergyShield_TwoPlayers> energy_shield;

  void Start() override;
  // Input comes from the dispatcher only.
  void Update() override { engine::Component::Update(); }

  void TouchStart();
  void TouchMove(engine::Vec2 pos1, engine::Vec2 pos2);
  void TouchEnd();
  // The finger was taken away (lifted back, or cancelled by the system): the aim ends unshot.
  void TouchCancel();
  void KillPlayer() override;
  void DeactivateEnergyShield();

 private:
  bool TakesInput() const { return !is_Dead && can_change_weapon_type && !is_frozen; }
};

}  // namespace game
