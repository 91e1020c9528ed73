#pragma once
// A duel player's weapon slots: the battle's slots on a private copy of the saved stocks, without
// the first-use hint, the helmet arrows or any saving, so a duel leaves the save as it found it.
#include "game/gear/PlayerWeapons.hpp"

namespace game {

class CurrentWeapon_TwoPlayers;

class PlayerWeapons_TwoPlayers : public PlayerWeapons {
 public:
  engine::Ref<CurrentWeapon_TwoPlayers> current_weapon;

 protected:
  CurrentWeapon* Selection() const override;
  bool OffersBattleExtras() const override { return false; }
};

}  // namespace game
