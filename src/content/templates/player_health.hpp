#pragma once
// Gives a built player archer its health: PlayerHPD and P_Dead on the root, and a
// PlayerCriticalPointD on each hit zone ("head", "body", and the "R_arm_part" and "L_arm_part"
// arms). Expects the zones tagged and shaped already.
#include "engine/core/game_object.hpp"

namespace content {

void AddPlayerHealth(engine::GameObject& player_root);

}  // namespace content
