#pragma once
// The duel's pieces: each player's archer (1 on the left, 2 the mirror image on the right) with
// its health in duel mode, its spawn shield and the platform it stands on; and the bonus heart.
#include "engine/core/resources.hpp"

namespace content {

engine::ObjectTemplate DuelPlayerTemplate(int player_number);
engine::ObjectTemplate BonusHeartTemplate();

}  // namespace content
