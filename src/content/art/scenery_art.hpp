#pragma once
// The battlefield's own scenery: the plain sky behind the background picture, and the ground.
#include "content/art/character_art.hpp"

namespace content::art {

SpritePtr Sky();        // a tall gradient of bands, centred on its node
SpritePtr GroundStrip();  // top edge at y = 0, grass over dirt, 120 units wide

}  // namespace content::art
