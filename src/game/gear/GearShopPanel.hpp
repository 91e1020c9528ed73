#pragma once
// What the five gear panels of the shop share: a grid of item slots, one per item of an inventory
// list, each for sale, owned or equipped, and locked until a lifetime goal is reached.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/storage/prefs_store.hpp"
#include "game/gear/EquipOnPlayer.hpp"
#include "game/gear/GearSlot.hpp"

namespace game {

// The inventory list a panel sells from, with its store keys.
struct GearList {
  std::vector<int32_t>& owned;
  int32_t& current;
  const char* owned_prefix;  // followed by the item number
  const char* current_key;
  void (EquipOnPlayer::*redress)();  // puts the kind's choice on the menu archer
};

class GearShopPanel : public engine::Component {
 public:
  inline static constexpr engine::Color kEquippedTint = engine::Color::Rgb(189, 255, 195);

  engine::Ref<EquipOnPlayer> equip_on_player;  // the menu archer

  std::vector<GearSlot> slots;  // entry n is item n's
  std::vector<int32_t> prices;  // entry n is item n's price
  // Best-score locks: lock i sits on item lock_bestscore_slots[i] and holds below target i.
  std::vector<int> lock_bestscore_slots;
  std::vector<int32_t> target_bestscore_values;
  const engine::AudioClip* buy_sound = nullptr;
  const engine::AudioClip* button_click_sound = nullptr;

  void SetCostText();
  // Buys item n when it is for sale and the balance covers its price; otherwise nothing happens.
  void Buy(int n);
  // Equips item n from its equip button.
  virtual void Equip(int n) = 0;

  bool Owned(int n) const;
  bool Locked(int n) const;

 protected:
  virtual GearList List() const = 0;
  virtual void BuyItem(int n) = 0;
  // Puts the panel's choice on the menu archer.
  void Redress();
  // The text of the first lock that holds on item n, or empty when none does.
  virtual std::string HeldLock(int n) const;

  // A slot that is bound to its own item of the list. A bad binding is logged once, at start.
  bool Bound(int n) const;
  bool ForSale(int n) const;
  void CheckSlots() const;
  // Locked while any lock holds; an owned item is never locked.
  void CheckLocks();
  void ShowBuyGroup(int n, bool shown);
  void MarkEquipped(int n, bool equipped);
  // Stores item n as owned, together with `keys` and the balance; false when it cannot be paid.
  bool PayFor(int n, std::initializer_list<engine::PrefsStore::IntWrite> keys);
};

// What a lock asks of the player, around its target: "Hit " 5 " apples".
struct LockGoal {
  const char* verb;
  const char* thing;
};
inline constexpr LockGoal kBestScoreGoal{"Score ", " in a battle"};
// "Score 500 in a battle: 340/500" for the first lock of `locks` on `item` that `value` has not
// reached: what to do, then how far the player has come.
std::string HeldLockText(const std::vector<int>& locks, const std::vector<int32_t>& targets, int item,
                         int32_t value, const LockGoal& goal);

}  // namespace game
