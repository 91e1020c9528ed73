#pragma once
// The player's archer in the single-player battle: the rig the bow poses, ragdoll parts that
// are kinematic while alive, hit zones, the second weapons in the throwing hand, and the weapon
// controller with its aiming components and the body animation of changes and throws.
#include <vector>

#include "content/templates/archer_rig.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"

namespace content {

struct PlayerArcherSetup {
  std::vector<engine::ObjectTemplate> bullets;
  std::vector<engine::ObjectTemplate> power_bullets;
  // 1 or 2: a duel player, with the duel's controller and aiming; player 2 is the mirror image,
  // facing left. 0: the battle's archer.
  int duel_player = 0;
};

// The second weapons in the throwing hand, hidden until a change brings one. The hand is turned
// so that in the throw's ready pose each weapon points along the aim; each start point sits
// where its weapon leaves the hand.
struct HeldWeapons {
  engine::GameObject *spear, *spear_point, *shuriken, *shuriken_point, *axe, *axe_point;
};
HeldWeapons AddHeldWeapons(RigBuilder& rig, const ArcherRig& r);

engine::GameObject& BuildPlayerArcher(engine::World& world, const PlayerArcherSetup& setup);
// The effects on a built archer's nocked arrow, entry k - 1 for arrow kind k, for the battle's
// weapon selection to show.
std::vector<engine::Ref<engine::GameObject>> NockedArrowEffectsOf(engine::GameObject& player);

}  // namespace content
