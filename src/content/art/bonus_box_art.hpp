#pragma once
// The bonus box of the single-player battle: a crate of arrows hanging under a small balloon.
#include "content/art/character_art.hpp"

namespace content::art {

// The crate centred on the node, 1.4 wide; the balloon above it, its top at y = 3.4.
SpritePtr BonusBox();

}  // namespace content::art
