#pragma once
// The battle's weapon slots: which second weapon the player carries, the slot buttons with the
// special arrows and their stocks, the bonus arrows of helmet 17 and of the bonus box, and the
// stocks written back when the battle ends.
//
// The battle works on its own copy of the slots and stocks, taken from the inventory when it
// starts: bonus kinds and bonus arrows never reach the inventory's slots, and saving writes the
// stocks without touching the copy, so it gives the same result however often it runs.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/vector_sprite.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace game {

class CurrentWeapon;

class PlayerWeapons : public engine::Component {
 public:
  static constexpr int kSlots = 3;
  static constexpr int kArrowKinds = 7;

  std::vector<std::shared_ptr<const engine::VectorSprite>> icons_of_all_weapons;
  std::array<engine::Ref<engine::GameObject>, kSlots> weapon_slots;
  std::array<engine::Ref<engine::Image>, kSlots> weapons_slot_img;
  std::array<engine::Ref<engine::Text>, kSlots> arrows_count_text;
  engine::Ref<engine::GameObject> WeaponsPanel;
  engine::Ref<engine::GameObject> Weapons_slots_canvas;
  int bonus_arrow_count = 0;
  bool player_have_spear = false;
  bool player_have_shuriken = false;
  bool player_have_axe = false;
  engine::Ref<engine::GameObject> hand;
  bool hand_is_active = false;

  void Start() override;

  void LoadWeaponsFromPlayerInventory();
  void AddBonusArrowsFromHelmet();
  void AddBonusArrows();
  void SpendArrow(int arrow_id);
  void SaveWeapons();
  void DisableHend();

  bool CarriesSecondWeapon() const { return player_have_spear || player_have_shuriken || player_have_axe; }
  // The battle's copy: the arrow kind in a slot (0 empty) and the stock of a kind.
  int SlotKind(int slot) const;
  int Stock(int kind) const;

 protected:
  // The selection whose stocks these are.
  virtual CurrentWeapon* Selection() const;
  // The battle's first-use hint, helmet arrows and side mirroring; the duel has none of them.
  virtual bool OffersBattleExtras() const { return true; }

 private:
  // A slot offers arrows: it holds a special kind and there are arrows of it left.
  bool IsLive(int slot) const;
  void ShowSlot(int slot);
  void ShowBowSlot();
  void RefreshStockLabels();
  bool HelmetGivesBonus() const;

  std::array<int32_t, kSlots> slots_{};
  std::array<int32_t, kArrowKinds> stocks_{};
};

}  // namespace game
