#pragma once
// The thrown second weapons and their slot icons, registered under the resource paths the
// battle loads them from, followed by the item number: "Prefabs/Spears/spear_",
// "Prefabs/Shurikens/shuriken_", "Prefabs/Axes/axe_" and the "Icons/" paths beside them.
// Each item has its own look and its own tuning; an id outside its list builds item 0.
// Spears 10 and 11 also have their power spears under "Prefabs/Spears/PowerSpears/p_spear_"
// and the glow of the armed throw under "Prefabs/Spears/Effects/PAAE_".
#include <memory>
#include <vector>

#include "engine/core/resources.hpp"
#include "engine/render/vector_sprite.hpp"

namespace content {

engine::ObjectTemplate SpearTemplate(int id = 0);
engine::ObjectTemplate PowerSpearTemplate(int id);
engine::ObjectTemplate ShurikenTemplate(int id = 0);
engine::ObjectTemplate AxeTemplate(int id = 0);

// The slot pictures of the arrow kinds, indexed by kind (0 the ordinary arrow).
std::vector<std::shared_ptr<const engine::VectorSprite>> ArrowKindIcons();

void RegisterWeaponResources(engine::Resources& resources);

}  // namespace content
