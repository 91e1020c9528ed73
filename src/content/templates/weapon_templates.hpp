#pragma once
// The thrown second weapons and their slot icons, registered under the resource paths the
// battle loads them from, followed by the item number: "Prefabs/Spears/spear_",
// "Prefabs/Shurikens/shuriken_", "Prefabs/Axes/axe_" and the "Icons/" paths beside them.
// Item 0 of each kind is here; the other items come with the shop.
#include <memory>
#include <vector>

#include "engine/core/resources.hpp"
#include "engine/render/vector_sprite.hpp"

namespace content {

engine::ObjectTemplate SpearTemplate();
engine::ObjectTemplate ShurikenTemplate();
engine::ObjectTemplate AxeTemplate();

// The slot pictures of the arrow kinds, indexed by kind (0 the ordinary arrow).
std::vector<std::shared_ptr<const engine::VectorSprite>> ArrowKindIcons();

void RegisterWeaponResources(engine::Resources& resources);

}  // namespace content
