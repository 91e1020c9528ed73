#pragma once
// The protective skills: their button icons, in unit squares (0..1) like the slot icons, and the
// shields as the battle shows them, drawn at full size around their node's origin.
#include "content/art/character_art.hpp"

namespace content::art {

// Skills 0 to 5: the bubble, the bow shield and the orbiting balls, then their reflecting
// versions in gold. Any other number (-1 is none) gets the empty slot.
SpritePtr SkillIcon(int skill);
// The ring round a skill button's icon that shows a use running down and the reload filling up.
SpritePtr SkillIndicatorRing();

// A bubble of the given radius, centred on the node.
SpritePtr EnergyShieldBubble(float radius, bool reflecting);
// A crescent standing on the node's origin, its convex side facing +x, as tall as `height`.
SpritePtr BowShieldCrescent(float height, bool reflecting);
// One ball of the flying shield, centred on the node.
SpritePtr EnergyBallGlow(float radius, bool reflecting);

}  // namespace content::art
