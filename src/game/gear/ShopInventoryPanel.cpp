/*
 * Shows the coin balance in the shop and the main menu, and takes the price of a purchase from it.
 * Pay changes the balance through the Ledger and then redraws both texts; a caller that finds the
 * balance short asks for the shake, flash and sound instead. Both are static and reach the panel
 * through `instance`, which Awake sets.
 */
#include "game/gear/ShopInventoryPanel.hpp"

#include <cmath>
#include <string>

#include "engine/core/world.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/gear/Ledger.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/gear/ShopSound.hpp"

namespace game {
namespace {
constexpr float kShakeSeconds = 0.45f;
constexpr float kShakeWidth = 14;  // reference units either side
constexpr float kShakeSwings = 4;
constexpr engine::Color kRefusedInk = engine::Color::Rgb(235, 70, 50);
}  // namespace

void ShopInventoryPanel::Awake() { instance = this; }

void ShopInventoryPanel::Start() {
  if (money_count_text) {
    // The rest position is read here, not at each refusal, because a text caught in mid-shake is
    // out of place.
    if (auto* rect = money_count_text->gameObject().GetComponent<engine::RectTransform>()) home_ = rect->anchoredPosition;
    ink_ = money_count_text->color;
  }
  LoadInventory();
}

void ShopInventoryPanel::LoadInventory() {
  if (PlayerInventory::money_count < 0) Ledger::Apply({Ledger::RaiseTo("money_count", 0)});
  ShowBalance();
}

void ShopInventoryPanel::ShowBalance() {
  const std::string balance = std::to_string(PlayerInventory::money_count);
  if (money_count_text) money_count_text->text = balance;
  if (menu_money_count_text) menu_money_count_text->text = balance;
}

void ShopInventoryPanel::RefuseTooFewCoins() {
  if (instance) instance->Refuse();
}

void ShopInventoryPanel::Refuse() {
  PlayShopSound(world(), refused_sound);
  if (!money_count_text) return;
  engine::Text* text = money_count_text.get();
  auto* rect = text->gameObject().GetComponent<engine::RectTransform>();
  if (!rect) return;
  // A refusal during the last one starts it again from rest.
  world().tweens().Cancel(refusal_);
  const engine::Vec2 home = home_;
  const engine::Color ink = ink_, flash = kRefusedInk;
  refusal_ = world()
                 .tweens()
                 .Custom(text->gameObject(), kShakeSeconds, [] {},
                         [rect, text, home, ink, flash](float e) {
                           // Swings that die out: at e = 0.0625 the sine is 1 and the offset 14 *
                           // 0.9375, about 13.1 units; at e = 1 it is 0 and the text is home.
                           const float swing = std::sin(e * kShakeSwings * 2 * engine::kPi) * (1 - e);
                           rect->anchoredPosition = home + engine::Vec2{kShakeWidth * swing, 0};
                           text->color = engine::Color::Lerp(flash, ink, e);
                         })
                 .SetUseRealTime()
                 .id();
}

bool ShopInventoryPanel::Pay(int32_t price, std::span<const engine::PrefsStore::IntWrite> keys) {
  // A price equal to the balance passes and leaves 0; a negative one would add coins.
  if (price < 0 || PlayerInventory::money_count < price) return false;
  // Checked again against the save as it commits: another copy of the game may have spent them.
  const engine::IntChange take = Ledger::Take("money_count", price);
  const bool paid = Ledger::Apply(std::span(&take, 1), keys) != Ledger::Outcome::kRefused;
  // Redrawn on a refusal by the Ledger too, but not after the early return above.
  if (instance) instance->ShowBalance();
  return paid;
}

}  // namespace game
