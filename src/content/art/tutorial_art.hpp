#pragma once
// The tutorial's pictures: the demonstrating hand, the enemy's speech bubble and the flash of a
// hit.
#include "content/art/character_art.hpp"

namespace content::art {

// Both hands have the index fingertip at the origin, the point that presses, with the hand
// below it, about 3.4 units tall: big enough to follow on a phone.
SpritePtr OpenHand();        // all five fingers spread, hovering
SpritePtr PressingFinger();  // the index finger down on the screen, a ring where it presses
// In a unit square: a rounded board across the middle over a tail whose tip is the bottom
// centre (0.5, 0).
SpritePtr SpeechBubble();
SpritePtr HitFlash();  // a small star burst centred on the origin

}  // namespace content::art
