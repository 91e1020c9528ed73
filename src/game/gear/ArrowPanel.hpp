#pragma once
// The shop's special arrows, sold in packs of 5, and the two extra weapon slots the player takes
// into battle. A kind the player has arrows of but that sits in no slot offers to go into one.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/vector_sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/gear/EquipOnPlayer.hpp"

namespace game {

class ArrowPanel : public engine::Component {
 public:
  static constexpr int kPack = 5;

  // The menu archer, whose loadout shows the same slots.
  engine::Ref<EquipOnPlayer> equip_on_player;
  std::vector<std::shared_ptr<const engine::VectorSprite>> icons_of_all_weapons;  // by arrow kind
  std::shared_ptr<const engine::VectorSprite> empty_slot_img;
  std::vector<engine::Ref<engine::Image>> weapons_slots_icons;  // slots 0, 1, 2
  std::vector<engine::Ref<engine::GameObject>> delete_buttons;  // the clear buttons of slots 1, 2
  std::vector<int32_t> arrows_cost;                            // by arrow kind
  std::vector<engine::Ref<engine::Text>> arrows_count_text;     // entry k - 1 for kind k
  // Entry k - 1 puts kind k into a free slot; shown while kind k has arrows and no slot.
  std::vector<engine::Ref<engine::Button>> equip_arrow_buttons;
  const engine::AudioClip* buy_sound = nullptr;
  const engine::AudioClip* button_click_sound = nullptr;

  void Start() override;

  void LoadWeaponSlots();
  void LoadArrowPanel();
  // A pack of kind `id` (1 to 6) when the balance covers it; otherwise nothing happens.
  void Buy(int id);
  void BuyArrow(int id);
  // Puts kind `id` into the first free extra slot: not without arrows, not twice, not into a
  // taken slot.
  void EquipArrow(int id);
  // Empties slot 1 or 2; the arrows stay in the stock.
  void UnEquipArrow(int slot_id);

 private:
  void ShowSlot(int slot, int kind);
  void ShowEquipOffers();
};

}  // namespace game
