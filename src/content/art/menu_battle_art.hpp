#pragma once
// The looks of the menu battle's winter pair of archers, who come while helmet 35 brings snow.
#include "content/art/character_art.hpp"

namespace content::art {

Outfit WinterOutfit();
// A fur hat with ear flaps, sitting on the top of the head as the enemies' helmets do.
SpritePtr FurHat();

}  // namespace content::art
