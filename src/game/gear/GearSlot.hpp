#pragma once
// The pieces of one item slot of a gear panel. The shop binds each slot to its item number when
// it builds the slot; the panel checks that binding before it sells or equips anything.
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace game {

struct GearSlot {
  int item = -1;
  engine::Ref<engine::Image> image;           // tinted to mark the equipped item
  engine::Ref<engine::GameObject> buy_group;  // shown while the item is for sale
  engine::Ref<engine::Text> price_text;
  engine::Ref<engine::Button> equip_button;
  engine::Ref<engine::Text> equip_caption;
  engine::Ref<engine::GameObject> equipped_mark;
  engine::Ref<engine::GameObject> lock_cover;
  engine::Ref<engine::Text> lock_text;
};

}  // namespace game
