#pragma once
// Body parts of the archers, each drawn in its node's own frame. Arms hang along -y from their
// shoulder or elbow; heads and torsos face +x.
#include <memory>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/vector_sprite.hpp"

namespace content::art {

using SpritePtr = std::shared_ptr<const engine::VectorSprite>;

struct Outfit {
  engine::Color tunic, tunic_dark, hood;
};
Outfit PlayerOutfit();
Outfit EnemyOutfit();
Outfit SpearmanOutfit();
Outfit SwordsmanOutfit();

SpritePtr Legs(const Outfit& outfit);          // from the feet (0, 0) up to the hips (0, 2.6)
SpritePtr Torso(const Outfit& outfit);         // from the hips (0, 0) up to the neck (0, 1.9)
SpritePtr Head(const Outfit& outfit);          // centred on the node, facing +x
SpritePtr UpperArm(const Outfit& outfit);      // shoulder (0, 0) to (0, -0.45)
SpritePtr DrawingForearm(const Outfit& outfit);// (0, 0) to the hand at (0, -1.2)
SpritePtr BowArm(const Outfit& outfit);        // shoulder to elbow, 0.85 long
SpritePtr BowForearm(const Outfit& outfit);    // elbow to the hand, 0.85 long
SpritePtr Bow();                               // grip at the origin, tips at (-0.4, +-1.38)
SpritePtr Arrow();                             // centred shaft, head at +x, 2.5 long
SpritePtr ArrowHead();                         // the blade alone, centred on its node

// The parts whose looks a freeze swaps, in body-look order: legs, torso, head, upper arm,
// drawing forearm, bow arm, bow forearm.
std::vector<SpritePtr> ArcherBody(const Outfit& outfit);

}  // namespace content::art
