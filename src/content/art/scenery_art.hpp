#pragma once
// The battlefield's scenery: sky, distant hills, clouds, sun and the ground strip.
#include "content/art/character_art.hpp"

namespace content::art {

SpritePtr Sky();        // a tall gradient of bands, centred on its node
SpritePtr FarHills();   // a wide range of soft hills, base at y = 0
SpritePtr NearHills();
SpritePtr Cloud();
SpritePtr Sun();
SpritePtr GroundStrip();  // top edge at y = 0, grass over dirt, 120 units wide

}  // namespace content::art
