#pragma once
// The enemies' own pieces: helmets, the apple on a head and the platform under the feet.
#include "content/art/character_art.hpp"

namespace content::art {

// Helmet level 1 to 3: plain cap, crested helm, plumed great helm. Sits on the top of the head.
SpritePtr Helmet(int level);
SpritePtr Apple();     // centred on its node
SpritePtr GoldenApple();  // the apple while the player's helmet pays gold
SpritePtr Platform();  // top surface at y = 0, 2.6 wide

}  // namespace content::art
