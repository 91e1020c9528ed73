#include "game/gear/ShopInventoryPanel.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/ui/rect_transform.hpp"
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
    if (auto* rect = money_count_text->gameObject().GetComponent<engine::RectTransform>()) home_ = rect->anchoredPosition;
    ink_ = money_count_text->color;
  }
  LoadInventory();
}

void ShopInventoryPanel::LoadInventory() {
  if (PlayerInventory::money_count < 0) {
    PlayerInventory::money_count = 0;
    SaveCoinsCount();
  }
  ShowBalance();
}

void ShopInventoryPanel::UpdateInventory() {
  ShowBalance();
  SaveCoinsCount();
}

void ShopInventoryPanel::SaveCoinsCount() { engine::PlayerPrefs::SetInt("money_count", PlayerInventory::money_count); }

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
                           const float swing = std::sin(e * kShakeSwings * 2 * engine::kPi) * (1 - e);
                           rect->anchoredPosition = home + engine::Vec2{kShakeWidth * swing, 0};
                           text->color = engine::Color::Lerp(flash, ink, e);
                         })
                 .SetUseRealTime()
                 .id();
}

bool ShopInventoryPanel::Pay(int32_t price, std::span<const engine::PrefsStore::IntWrite> keys) {
  if (price < 0 || PlayerInventory::money_count < price) return false;
  PlayerInventory::money_count -= price;
  std::vector<engine::PrefsStore::IntWrite> writes{{"money_count", PlayerInventory::money_count}};
  writes.insert(writes.end(), keys.begin(), keys.end());
  engine::PlayerPrefs::SetInts(writes);
  if (instance) instance->ShowBalance();
  return true;
}

}  // namespace game
