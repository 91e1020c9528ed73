/*
 * Builds the grid of one gear tab and hands its parts to the panel that runs it. AddGearSlots
 * copies the prices, then makes a board per price, each with a picture, buy and equip buttons, an
 * equipped mark and a lock cover. The buttons call back into the panel with their item number.
 * Texts for price and lock start empty, and marks and covers start hidden, so the panel's own code
 * has to bring each slot up to date.
 */
#include "content/scenes/shop_gear_panels.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/scenes/shell_ui.hpp"
#include "content/ui/menu_icons.hpp"
#include "content/ui/ui_kit.hpp"
#include "engine/core/ref.hpp"

namespace content {
namespace {
using engine::GameObject;
using engine::Vec2;

constexpr engine::Color kSlotColor = engine::Color::Rgb(236, 222, 190);
constexpr engine::Color kLockShade = engine::Color::Rgb(40, 28, 20, 0.45f);
constexpr engine::Color kLockStrip = engine::Color::Rgb(40, 28, 20, 0.9f);
constexpr engine::Color kShopGearPanelsEquippedInk = engine::Color::Rgb(40, 120, 50);
constexpr engine::Color kShopGearPanelsPriceInk = engine::Color::Rgb(255, 230, 150);
// Nine columns keep the 36 helmets on one screen in four rows, with room for a readable price.
constexpr int kMaxColumns = 9;
constexpr Vec2 kSlotSize{196, 212};
// Leaves gaps of 8 across and 10 down. Nine columns take 8 * 204 + 196 = 1828 units, which sets
// how narrow the shop may get.
constexpr Vec2 kSlotStep{204, 222};
// The buy button, the equip button and the equipped mark all share this place, so showing two of
// them at once would overlap them.
constexpr Vec2 kButtonPlace{0, -66};
constexpr Vec2 kButtonSize{176, 64};

// Rounds up: 36 items give 4 rows, 10 give 2.
int Rows(int count) { return (count + kMaxColumns - 1) / kMaxColumns; }

// Where slot n sits: rows filled left to right, the grid centred in its tab.
Vec2 SlotPosition(int n, int count) {
  // Columns are evened out over the rows: 10 items make two rows of 5, not 9 and 1. Slot 7 of 10
  // is then row 1, column 2, at (0, -111). A short last row starts at the left column. `count`
  // must be above zero, or the division for the columns fails.
  const int rows = Rows(count);
  const int columns = (count + rows - 1) / rows;
  const int row = n / columns, column = n % columns;
  return {(column - (columns - 1) * 0.5f) * kSlotStep.x, ((rows - 1) * 0.5f - row) * kSlotStep.y};
}

game::GearSlot AddGearSlot(engine::World& world, GameObject& tab, game::GearShopPanel& panel, const GearTab& gear, int n) {
  const std::string name = std::string(gear.item_name) + "_" + std::to_string(n);
  game::GearSlot slot;
  slot.item = n;
  slot.image = &ui::AddBoard(world, tab, name, At(SlotPosition(n, static_cast<int>(gear.prices.size())), kSlotSize), kSlotColor);
  GameObject& board = slot.image->gameObject();
  ui::AddIcon(world, board, name + "_Icon", At({0, 38}, {128, 128}), gear.icon ? gear.icon(n) : nullptr);

  // The handlers hold a Ref and test it on each press, so a press after the panel is gone does
  // nothing.
  engine::Ref<game::GearShopPanel> owner = &panel;
  engine::Button& buy = ui::AddButton(world, board, name + "_Buy", At(kButtonPlace, kButtonSize), "",
                                      [owner, n] {
                                        if (owner) owner->Buy(n);
                                      },
                                      Look(kPlayColor));
  ui::AddIcon(world, buy.gameObject(), name + "_Coin", Anchored({0, 0.5f}, {34, 0}, {42, 42}), ui::CoinSprite());
  slot.buy_group = &buy.gameObject();
  slot.price_text = &ui::AddLabel(world, buy.gameObject(), name + "_Price", Anchored({0, 0.5f}, {62, 0}, {104, 56}, {0, 0.5f}),
                                  "", 36, engine::TextAnchor::kMiddleLeft, kShopGearPanelsPriceInk);
  slot.price_text->wrap = false;

  slot.equip_button = &ui::AddButton(world, board, name + "_Equip", At(kButtonPlace, kButtonSize), "Equip",
                                     [owner, n] {
                                       if (owner) owner->Equip(n);
                                     },
                                     Look(kWoodButton, 36));
  slot.equip_caption = ui::CaptionOf(*slot.equip_button);
  GameObject& mark = ui::AddLabel(world, board, name + "_Equipped", At(kButtonPlace, kButtonSize), "Equipped", 32,
                                  engine::TextAnchor::kMiddleCenter, kShopGearPanelsEquippedInk)
                         .gameObject();
  mark.SetActive(false);
  slot.equipped_mark = &mark;

  // A light shade, so the player sees what the lock opens; the padlock on the item's corner and
  // what to do on a dark strip below it.
  engine::Image& cover = ui::AddRect(world, board, name + "_Lock", Inset({-12, -12}), kLockShade);
  cover.raycastTarget = true;  // a locked slot takes no presses
  ui::AddIcon(world, cover.gameObject(), name + "_Padlock", At({58, 82}, {62, 62}), ui::PadlockSprite());
  // Covers the whole button area, -16 down to -108 against the buttons' -34 to -98.
  GameObject& strip = ui::AddBoard(world, cover.gameObject(), name + "_LockStrip", At({0, -62}, {188, 92}), kLockStrip)
                          .gameObject();
  slot.lock_text = &ui::AddLabel(world, strip, name + "_LockText", Inset({-10, -6}), "", 25);
  cover.gameObject().SetActive(false);
  slot.lock_cover = &cover.gameObject();
  return slot;
}
}  // namespace

// Slots are pushed in price order, so a slot's index, its `item` and its index in `prices` are the
// same number. Prices are copied and icons fetched during the call, so `gear` need not outlive it.
void AddGearSlots(engine::World& world, GameObject& tab, game::GearShopPanel& panel, const GearTab& gear) {
  panel.prices.assign(gear.prices.begin(), gear.prices.end());
  panel.slots.clear();
  for (int n = 0; n < static_cast<int>(gear.prices.size()); ++n) panel.slots.push_back(AddGearSlot(world, tab, panel, gear, n));
}

}  // namespace content
