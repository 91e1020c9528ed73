#pragma once
// The shop's gear tabs: a grid of item slots per kind, each bound to its item number.
#include <functional>
#include <memory>
#include <span>

#include "engine/core/world.hpp"
#include "engine/render/vector_sprite.hpp"
#include "game/gear/GearShopPanel.hpp"

namespace content {

struct GearTab {
  const char* item_name;  // slot n is named item_name + "_" + n, its buttons "..._Buy" and "..._Equip"
  std::span<const int32_t> prices;
  std::function<std::shared_ptr<const engine::VectorSprite>(int item)> icon;
};

// Fills `panel` (on `tab`, which holds the grid) with one slot per price.
void AddGearSlots(engine::World& world, engine::GameObject& tab, game::GearShopPanel& panel, const GearTab& gear);

}  // namespace content
