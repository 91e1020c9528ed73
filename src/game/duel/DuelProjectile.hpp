#pragma once
// What becomes of every duel projectile once thrown or shot: it leaves harmless to its shooter
// and turns "e_arrow", harmful to whoever it meets, once it has cleared the shooter's body; and
// the shooter's spawn shield goes down.
#include "engine/core/game_object.hpp"

namespace game {

class PlayerWeaponController;

inline constexpr float kDuelRetagDelay = 0.16f;

void DuelShotLeaves(engine::GameObject& projectile, PlayerWeaponController* shooter);

}  // namespace game
