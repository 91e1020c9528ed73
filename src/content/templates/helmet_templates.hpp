#pragma once
// Helmets: the shop's helmets 1 to 35 under "Prefabs/Helmets/Helmet_<n>", each a helmet object
// whose own position is its offset on the head, and the shell every helmet shares, the enemies'
// too: a solid circle that falls once knocked off, and the HelmetController that counts hits.
#include "content/art/character_art.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"
#include "game/gear/HelmetController.hpp"

namespace content {

struct HelmetShell {
  art::SpritePtr look;
  int hits;
  int type = 0;             // 1 heals its wearer when hit
  engine::Vec2 centre;      // of the solid circle, in the helmet's frame
  float radius;
  const char* layer;        // a pieces layer: fallen, it lands on the ground and nothing else
};
game::HelmetController& MakeHelmet(engine::World& world, engine::GameObject& node, const HelmetShell& shell);

// Helmet 0 is the bare head and has no template.
engine::ObjectTemplate HelmetTemplate(int id);
void RegisterHelmetResources(engine::Resources& resources);

}  // namespace content
