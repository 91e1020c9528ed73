/*
 * Gives the base slots this player's own panel as their selection.
 */
#include "game/duel/PlayerWeapons_TwoPlayers.hpp"

#include "game/duel/CurrentWeapon_TwoPlayers.hpp"

namespace game {

CurrentWeapon* PlayerWeapons_TwoPlayers::Selection() const { return current_weapon.get(); }

}  // namespace game
