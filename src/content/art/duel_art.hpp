#pragma once
// The duel's own pictures: the heart that counts a player's lives and floats as a bonus.
#include "content/art/character_art.hpp"

namespace content::art {

SpritePtr Heart();  // centred on its node, 1 wide
// The same heart as an interface icon, in the unit square.
SpritePtr HeartIcon();

}  // namespace content::art
