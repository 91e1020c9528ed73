#pragma once
// The scene's link to its weapon-slot panels, for archers made after the scene: the duel's two
// panels, left player first.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class CurrentWeapon_TwoPlayers;

class LinkingScriptForWeapons : public engine::Component {
 public:
  static inline engine::Ref<LinkingScriptForWeapons> Inst;

  engine::Ref<CurrentWeapon_TwoPlayers> CurrentWeapon_TwoPlayers_1;
  engine::Ref<CurrentWeapon_TwoPlayers> CurrentWeapon_TwoPlayers_2;

  void Awake() override { Inst = this; }

  // The panel of a duel player: 1 the left one, any other number the right one.
  CurrentWeapon_TwoPlayers* PanelOf(int player_number) const {
    return (player_number == 1 ? CurrentWeapon_TwoPlayers_1 : CurrentWeapon_TwoPlayers_2).get();
  }
};

}  // namespace game
