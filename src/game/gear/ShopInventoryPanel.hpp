#pragma once
// The shop's coin display, and the one place through which a purchase takes its coins and stores
// the new balance.
#include <cstdint>
#include <span>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/storage/prefs_store.hpp"
#include "engine/ui/text.hpp"

namespace game {

class ShopInventoryPanel : public engine::Component {
 public:
  static inline engine::Ref<ShopInventoryPanel> instance;

  engine::Ref<engine::Text> money_count_text;
  // The main menu's own balance, kept right for when the shop closes.
  engine::Ref<engine::Text> menu_money_count_text;
  const engine::AudioClip* refused_sound = nullptr;

  void Awake() override;
  void Start() override;

  // A negative balance is repaired to 0, in memory and in the save.
  void LoadInventory();
  // A purchase the balance cannot pay: the balance shakes and flashes and the refusal sounds, on
  // the panel there is, so a buy button never does nothing at all.
  static void RefuseTooFewCoins();

  // Takes `price` from the balance and stores the new balance together with `keys` in one
  // transaction, so the coins are never gone without what they bought. Refused, with nothing
  // changed, when the balance is short or the price is not a price.
  static bool Pay(int32_t price, std::span<const engine::PrefsStore::IntWrite> keys);

 private:
  void ShowBalance();
  void Refuse();

  engine::Vec2 home_;  // the balance's place and colour while it is still
  engine::Color ink_;
  int refusal_ = 0;    // the running shake's tween
};

}  // namespace game
