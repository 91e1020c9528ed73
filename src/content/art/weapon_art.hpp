#pragma once
// The second weapons and the weapon-slot pictures. Weapons are drawn in their node's frame,
// pointing along +x with the grip at the origin; slot icons in unit squares (0..1), drawn
// stretched to their rect.
#include "content/art/character_art.hpp"

namespace content::art {

// Item 0 of each kind; the others come with the shop.
SpritePtr SpearShaft();   // from the butt (-2.3, 0) to the head's socket (1.7, 0)
SpritePtr SpearBlade();   // the head alone, centred on its node, 0.65 long
SpritePtr SpearBlood();   // a smear over the head, shown once it has struck flesh
SpritePtr Shuriken();     // a four-pointed star of radius 0.5
SpritePtr AxeHandle();    // from the butt (-0.95, 0) to (0.8, 0), where the head sits
SpritePtr AxeHead();      // the head above the handle's end, its edge from (1.08, 0.62) to (0.62, 0.9)

// The slot picture of an arrow kind, 0 (ordinary) to 6: each kind its own head.
SpritePtr ArrowKindIcon(int kind);
SpritePtr BowIcon();
// The hint that points a finger at the bow's slot.
SpritePtr HandIcon();

}  // namespace content::art
