#pragma once
// The shop over the main menu: its coin display, its back button, one tab per panel (helmets,
// bows, spears, shurikens, axes, arrows, skills) and the weapon slots taken into battle.
#include <functional>

#include "engine/core/ref.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "game/gear/EquipOnPlayer.hpp"
#include "game/shell/ButtonSound.hpp"
#include "game/shell/ExitScript2.hpp"

namespace content {

struct ShopLinks {
  engine::GameObject& main_panel;  // hidden while the shop is open
  game::ExitScript2& back_key;     // the menu's back key, switched off while the shop is open
  engine::Text& menu_balance;
  game::EquipOnPlayer* menu_archer;  // re-dressed after every purchase or change; may be null
};

// Builds the shop, hidden, on a canvas of its own; returns what opens it.
std::function<void()> AddShop(engine::World& world, engine::Ref<game::ButtonSound> sound, const ShopLinks& links);

}  // namespace content
