#pragma once
// The mages' own pieces: the robe colours, the robe's skirt and the pointed hat over an
// archer's body, the staff, and the energy shield with its reflecting ring.
#include <vector>

#include "content/art/character_art.hpp"

namespace content::art {

Outfit MageOutfit();
SpritePtr MageRobe();     // from the hips (0, 0) down to just above the feet, facing +x
SpritePtr MageHat();      // sits on the head's centre, the tip bent back over -x
SpritePtr Staff(bool ice);  // held at the origin, the orb at (0, 2.45) where fireballs appear
SpritePtr EnergyShield(); // a bubble of radius 2.7 centred on its node
SpritePtr ReflectingRing();  // the golden rim of a shield that turns arrows back

// The mage's body looks in body-look order: the archer's parts in the robe's colours, then the
// robe and the hat.
std::vector<SpritePtr> MageBody();

}  // namespace content::art
