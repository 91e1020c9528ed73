#pragma once
// The game's own icon, for the desktop: the bow and arrow of the weapon slots on a round badge.
#include "content/art/character_art.hpp"

namespace content::art {

SpritePtr GameIcon();  // in the unit square, y up, as the slot icons are

}  // namespace content::art
