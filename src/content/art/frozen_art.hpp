#pragma once
// The frozen look of any body sprite: the same shapes turned to ice, light parts pale and dark
// parts deep blue, so a frozen character keeps its outline and reads as ice.
#include "content/art/character_art.hpp"

namespace content::art {

SpritePtr Frozen(const SpritePtr& sprite);

}  // namespace content::art
