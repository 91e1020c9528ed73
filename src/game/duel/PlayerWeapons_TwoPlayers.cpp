#include "game/duel/PlayerWeapons_TwoPlayers.hpp"

#include "game/duel/CurrentWeapon_TwoPlayers.hpp"
#include "game/gear/PlayerInventory.hpp"

namespace game {

namespace {
constexpr int kAxe = 3;
}  // namespace

CurrentWeapon* PlayerWeapons_TwoPlayers::Selection() const { return current_weapon.get(); }

bool PlayerWeapons_TwoPlayers::TakesSecondWeapon() const { return PlayerInventory::player_second_weapon != kAxe; }

}  // namespace game
