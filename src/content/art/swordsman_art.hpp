#pragma once
// The swordsman's sword and shields. The sword points along +x with the grip at the origin;
// shields are centred on the hand that holds them, their face towards -x.
#include "content/art/character_art.hpp"

namespace content::art {

SpritePtr Sword();          // grip at the origin, blade to the tip at (2.3, 0)
SpritePtr SwordBlood();     // a smear along the blade, shown once it has struck the player
SpritePtr WoodenShield();   // planks banded with iron, 0.5 wide and 2.2 tall
SpritePtr MetalShield();    // a steel kite of the same size
// Half 1 is the lower half of the wooden shield, half 2 the upper; each centred on its node.
SpritePtr WoodenShieldHalf(int half);

}  // namespace content::art
