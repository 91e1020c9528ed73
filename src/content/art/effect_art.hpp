#pragma once
// Shapes of the blasts and status effects: particle sprites (one unit across, tinted by each
// particle's colour) and the few solid objects (fireball, poison shell, black hole).
#include "content/art/character_art.hpp"

namespace content::art {

SpritePtr Flame();       // a tongue of fire pointing up, white so particles tint it
SpritePtr IceShard();    // a thin splinter along x, white
SpritePtr Fireball();    // a burning ball about one unit across
SpritePtr IceBall();     // the ice mage's frozen version of it
SpritePtr PoisonGlob();  // a green drop about half a unit across
SpritePtr BlackHole();   // a dark sphere with a glowing rim, two units across
SpritePtr Glow(engine::Color color);  // a soft disc one unit across
SpritePtr Ring(engine::Color color);  // a thin circle of radius 1

}  // namespace content::art
