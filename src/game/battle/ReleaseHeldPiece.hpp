#pragma once
// What a dying archer's hands let go of (the bow, the nocked arrow, a spear or an axe): the
// piece leaves its parent and falls with the velocity of the part that held it.
#include "engine/core/game_object.hpp"

namespace game {

void ReleaseHeldPiece(engine::GameObject* piece, engine::GameObject* holder);

}  // namespace game
