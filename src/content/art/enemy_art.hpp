#pragma once
// The enemies' own pieces: helmets, the apple on a head, the platform under the feet, and the
// flying imp that throws fireballs.
#include <vector>

#include "content/art/character_art.hpp"

namespace content::art {

// Helmet level 1 to 3: plain cap, crested helm, plumed great helm. Sits on the top of the head.
SpritePtr Helmet(int level);
SpritePtr Apple();     // centred on its node
SpritePtr GoldenApple();  // the apple while the player's helmet pays gold
SpritePtr Platform();  // top surface at y = 0, 2.6 wide

// The flying imp, facing -x, in body-look order: body (centred on the hips, claw out front),
// head (centred), near wing and far wing (both from the shoulder, reaching up and back).
std::vector<SpritePtr> FlyingEnemyBody();

}  // namespace content::art
