/*
 * Builds the whole shop on its own canvas and returns the function that opens it. AddShop makes
 * the balance badge, five gear tabs from one template, the arrow and skill tabs, the weapon slots,
 * the tab row and the back button. Each panel component receives its prices, sounds and widgets
 * here, and item buttons call it through a Ref. A shared Tabs object links the tab buttons and the
 * opener, so both switch panels by the same index. The shop stays hidden until the opener runs.
 */
#include "content/scenes/shop_panels.hpp"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/art/gear_art.hpp"
#include "content/art/skill_art.hpp"
#include "content/scenes/shell_ui.hpp"
#include "content/scenes/shop_gear_panels.hpp"
#include "content/templates/weapon_templates.hpp"
#include "content/tuning/shop_tuning.hpp"
#include "content/ui/menu_icons.hpp"
#include "content/ui/ui_kit.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/ui/canvas.hpp"
#include "game/gear/ArrowPanel.hpp"
#include "game/gear/AxePanel.hpp"
#include "game/gear/BowsPanel.hpp"
#include "game/gear/ExitScriptFromShop.hpp"
#include "game/gear/HelmetsPanel.hpp"
#include "game/gear/ShopInventoryPanel.hpp"
#include "game/gear/ShurikenPanel.hpp"
#include "game/gear/SkillsPanel.hpp"
#include "game/gear/SpearsPanel.hpp"

namespace content {
namespace {
using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using tuning::ShopLock;

// Over the menu's own pop-ups, which cannot open while the shop is.
constexpr int kShopOrder = 5;
// The helmets' nine columns, with a margin; narrower screens show the shop smaller.
constexpr float kShopWidth = 1900;
constexpr engine::Color kShopPanelsShade{0, 0, 0, 0.6f};
constexpr engine::Color kShopPanelsBadge = engine::Color::Rgb(58, 38, 24, 0.85f);
constexpr engine::Color kTabColor = engine::Color::Rgb(120, 84, 50);
constexpr engine::Color kOpenTabColor = engine::Color::Rgb(214, 150, 64);
constexpr engine::Color kTileColor = engine::Color::Rgb(236, 222, 190);
constexpr engine::Color kInkDark = engine::Color::Rgb(58, 38, 24);
constexpr engine::Color kEquippedInk = engine::Color::Rgb(40, 120, 50);
constexpr engine::Color kPriceInk = engine::Color::Rgb(255, 230, 150);
constexpr engine::Color kShopPanelsEmptySlot = engine::Color::Rgb(200, 180, 150);
// The tabs sit in one row between the back button (top left) and the balance (top right).
constexpr float kTopRow = -95;
// With a step of 188 the seven tabs span -653 to 653. At the 1900-unit minimum width the back
// button ends at -710 and the balance begins at 660, so only 7 units are free on the right.
constexpr Vec2 kTabSize{178, 100};
constexpr float kTabStep = 188;
// The panels fill what the top row leaves.
constexpr float kPanelsTop = 160;
// Six tiles at a step of 290 take 5 * 290 + 270 = 1720 units, inside the narrowest panel's 1860.
constexpr Vec2 kTileSize{270, 500};
constexpr float kTileStep = 290;
constexpr Vec2 kTileButton{230, 70};
constexpr float kBattleSlot = 150;

// The kind is captured by value, so the returned function can outlive this call.
std::function<std::shared_ptr<const engine::VectorSprite>(int)> IconsOf(art::GearKind kind) {
  return [kind](int item) { return art::GearIcon(kind, item); };
}

// An empty Ref is skipped, so callers can pass objects that may already be gone.
void Show(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Splits the lock table into the two parallel lists the panels take: entry i of `targets` belongs
// to entry i of `items`. Both are cleared and filled together, which keeps them the same length.
template <size_t N>
void SetLocks(std::vector<int>& items, std::vector<int32_t>& targets, const ShopLock (&locks)[N]) {
  items.clear();
  targets.clear();
  for (const ShopLock& lock : locks) {
    items.push_back(lock.item);
    targets.push_back(lock.target);
  }
}

// Takes the panel's pointer fields by reference and fills them in place, so it serves panel types
// with no common base.
void SetSounds(engine::World& world, const engine::AudioClip*& buy,
               const engine::AudioClip*& click) {
  buy = world.System<engine::AudioSystem>().Clip("buy_sound");
  click = world.System<engine::AudioSystem>().Clip("button_click_sound");
}

GameObject& AddTabPanel(engine::World& world, GameObject& shop, const std::string& name) {
  ui::Place place = ui::Fill();
  // The panel is 180 units shorter than the shop and shifted down by 80, so it begins 170 below
  // the top edge and ends 10 above the bottom. The top row reaches down to 145, which leaves 25
  // units between them.
  place.size = {-40, -kPanelsTop - 20};
  place.position = {0, -kPanelsTop / 2};
  GameObject& panel = ui::AddPanelGroup(world, shop, name, place);
  // Every tab panel starts hidden; Tabs::Open is what shows one.
  panel.SetActive(false);
  return panel;
}

// `Panel` must be a GearShopPanel with the archer and sound fields used here. Locks are not set
// here, because the kinds differ in which goals they have; the caller adds them through the
// returned reference.
template <typename Panel>
Panel& AddGearTab(engine::World& world, GameObject& shop, const char* panel_name,
                  const GearTab& gear, game::EquipOnPlayer* menu_archer) {
  GameObject& tab = AddTabPanel(world, shop, panel_name);
  auto& panel = tab.AddComponent<Panel>();
  panel.equip_on_player = menu_archer;
  SetSounds(world, panel.buy_sound, panel.button_click_sound);
  AddGearSlots(world, tab, panel, gear);
  return panel;
}

// A tile of the arrow and skill tabs: a picture, a name and a line under it.
GameObject& AddTile(engine::World& world, GameObject& tab, const std::string& name, int index,
                    int count, std::shared_ptr<const engine::VectorSprite> icon,
                    const std::string& title) {
  // Centres the row on the tab: of six tiles, index 0 sits at -2.5 * 290 = -725 and index 5 at
  // 725. The tiles are raised by 150 to leave room below for the weapon slots.
  const float x = (index - (count - 1) * 0.5f) * kTileStep;
  GameObject& tile =
      ui::AddBoard(world, tab, name, At({x, 150}, kTileSize), kTileColor).gameObject();
  ui::AddIcon(world, tile, name + "_Icon", At({0, 150}, {160, 160}), std::move(icon));
  ui::AddLabel(world, tile, name + "_Title", At({0, 45}, {250, 90}), title, 32,
               engine::TextAnchor::kMiddleCenter, kInkDark);
  return tile;
}

// The price is written once, at build time, so it must be the same number the panel charges. The
// caller passes it from the table that also fills the panel's cost list.
engine::Button& AddPriceButton(engine::World& world, GameObject& tile, const std::string& name,
                               Vec2 at, int32_t price, std::function<void()> click) {
  engine::Button& buy = ui::AddButton(world, tile, name + "_Buy", At(at, kTileButton), "",
                                      std::move(click), Look(kPlayColor));
  ui::AddIcon(world, buy.gameObject(), name + "_Coin", Anchored({0, 0.5f}, {44, 0}, {50, 50}),
              ui::CoinSprite());
  ui::AddLabel(world, buy.gameObject(), name + "_Price",
               Anchored({0, 0.5f}, {80, 0}, {140, 60}, {0, 0.5f}), std::to_string(price), 42,
               engine::TextAnchor::kMiddleLeft, kPriceInk)
      .wrap = false;
  return buy;
}

// The strip's parent is the shop, not the arrow tab, so it does not hide along with that tab; Tabs
// and the leaving script each get a reference to it.
GameObject& AddWeaponSlots(engine::World& world, GameObject& shop, game::ArrowPanel& arrows) {
  GameObject& panel = ui::AddBoard(world, shop, "Weapons_slots_panel",
                                   Anchored({0.5f, 0}, {0, 170}, {960, 260}), kShopPanelsBadge)
                          .gameObject();
  ui::AddLabel(world, panel, "WeaponSlotsTitle",
               Anchored({0, 0.5f}, {40, 0}, {330, 200}, {0, 0.5f}), "Taken into battle", 44,
               engine::TextAnchor::kMiddleLeft);
  // Both lists are sized first because the loop assigns by slot number. They have to stay at three
  // entries, even where an entry is empty.
  arrows.weapons_slots_icons.assign(3, {});
  arrows.delete_buttons.assign(3, {});
  Ref<game::ArrowPanel> owner = &arrows;
  for (int slot = 0; slot < 3; ++slot) {
    const std::string name = "WeaponSlot_" + std::to_string(slot);
    // Frames are centred at -20, 155 and 330. The first one's left edge is at -95, just clear of
    // the caption, which ends at -110.
    GameObject& frame =
        ui::AddBoard(world, panel, name, At({-20 + slot * 175.0f, 0}, {kBattleSlot, kBattleSlot}),
                     engine::Color::Rgb(44, 32, 24))
            .gameObject();
    arrows.weapons_slots_icons[slot] =
        &ui::AddIcon(world, frame, name + "_Icon", Inset({-36, -36}), nullptr);
    // Slot 0 gets no clear button, so `delete_buttons[0]` stays empty and code walking the list
    // has to allow for that.
    if (slot == 0) continue;
    // Centred near the frame's top right corner, the button sticks out 23 units, which still fits
    // the 25-unit gap between frames.
    engine::Button& clear = ui::AddButton(
        world, frame, name + "_Clear", Anchored({1, 1}, {-6, -6}, {58, 58}), "",
        [owner, slot] {
          if (owner) owner->UnEquipArrow(slot);
        },
        Look(kRefuseColor));
    ui::AddIcon(world, clear.gameObject(), name + "_ClearIcon", Inset({-18, -18}),
                ui::CrossSprite());
    arrows.delete_buttons[slot] = &clear.gameObject();
  }
  panel.SetActive(false);
  return panel;
}

// Hands the component back through `out` as well as returning the tab, since AddWeaponSlots has to
// fill in the same ArrowPanel afterwards.
GameObject& AddArrowTab(engine::World& world, GameObject& shop, game::EquipOnPlayer* menu_archer,
                        game::ArrowPanel*& out) {
  static const char* const kNames[] = {"Fire arrows",      "Ice arrows",    "Poison arrows",
                                       "Exploding arrows", "Triple arrows", "Piercing arrows"};
  GameObject& tab = AddTabPanel(world, shop, "ArrowPanel");
  auto& arrows = tab.AddComponent<game::ArrowPanel>();
  out = &arrows;
  arrows.equip_on_player = menu_archer;
  SetSounds(world, arrows.buy_sound, arrows.button_click_sound);
  arrows.icons_of_all_weapons = ArrowKindIcons();
  arrows.empty_slot_img = ui::FrameSprite(kShopPanelsEmptySlot);
  arrows.arrows_cost.assign(tuning::kArrowPackPrices.begin(), tuning::kArrowPackPrices.end());
  Ref<game::ArrowPanel> owner = &arrows;
  // Kinds run from 1, and the icon and price tables are indexed by kind, so both need at least
  // seven entries. The names, tiles, count texts and equip buttons count from 0: kind 4 uses price
  // 4 but name 3, "Exploding arrows", and its count text is entry 3.
  for (int kind = 1; kind <= 6; ++kind) {
    const std::string name = "Arrow_" + std::to_string(kind);
    GameObject& tile =
        AddTile(world, tab, name, kind - 1, 6, arrows.icons_of_all_weapons[kind], kNames[kind - 1]);
    arrows.arrows_count_text.push_back(&ui::AddLabel(world, tile, name + "_Count",
                                                     At({0, -25}, {200, 50}), "x 0", 38,
                                                     engine::TextAnchor::kMiddleCenter, kInkDark));
    AddPriceButton(world, tile, name, {0, -90}, tuning::kArrowPackPrices[kind], [owner, kind] {
      if (owner) owner->Buy(kind);
    });
    // The pack size is fixed text here and not read from the tuning, so a change to the number of
    // arrows sold must be repeated in this label.
    ui::AddLabel(world, tile, name + "_Pack", At({0, -140}, {200, 30}), "pack of 5", 26,
                 engine::TextAnchor::kMiddleCenter, kInkDark);
    engine::Button& to_slot = ui::AddButton(
        world, tile, name + "_Equip", At({0, -205}, kTileButton), "To a slot",
        [owner, kind] {
          if (owner) owner->EquipArrow(kind);
        },
        Look(kWoodButton, 36));
    to_slot.gameObject().SetActive(false);
    arrows.equip_arrow_buttons.push_back(&to_slot);
  }
  return tab;
}

// Skills count from 0 throughout, unlike arrow kinds. One pass of the loop pushes one entry to
// each of the four widget lists, so the same index finds a skill's tile, buy button, equip button
// and mark. Skipping a push for one skill would shift all the later ones.
GameObject& AddSkillTab(engine::World& world, GameObject& shop, game::EquipOnPlayer* menu_archer) {
  static const char* const kNames[] = {"Energy shield",     "Bow shield",
                                       "Flying shield",     "Mirror energy shield",
                                       "Mirror bow shield", "Mirror flying shield"};
  GameObject& tab = AddTabPanel(world, shop, "SkillsPanel");
  auto& skills = tab.AddComponent<game::SkillsPanel>();
  skills.equip_on_player = menu_archer;
  SetSounds(world, skills.buy_sound, skills.button_click_sound);
  skills.skills_cost.assign(tuning::kSkillPrices.begin(), tuning::kSkillPrices.end());
  Ref<game::SkillsPanel> owner = &skills;
  for (int skill = 0; skill < 6; ++skill) {
    const std::string name = "Skill_" + std::to_string(skill);
    GameObject& tile = AddTile(world, tab, name, skill, 6, art::SkillIcon(skill), kNames[skill]);
    skills.slots_images.push_back(tile.GetComponent<engine::Image>());
    ui::AddLabel(world, tile, name + "_About", At({0, -40}, {240, 70}),
                 skill < 3 ? "Stops enemy arrows" : "Sends enemy arrows back", 26,
                 engine::TextAnchor::kMiddleCenter, kInkDark);
    skills.buy_buttons_for_skills.push_back(
        &AddPriceButton(world, tile, name, {0, -180}, tuning::kSkillPrices[skill], [owner, skill] {
          if (owner) owner->Buy(skill);
        }));
    // Lies exactly where the buy button and the mark do, so only one of the three should be active
    // at a time.
    skills.equip_buttons_for_skills.push_back(&ui::AddButton(
        world, tile, name + "_Equip", At({0, -180}, kTileButton), "Equip",
        [owner, skill] {
          if (owner) owner->EquipSkill(skill);
        },
        Look(kWoodButton, 38)));
    GameObject& mark = ui::AddLabel(world, tile, name + "_Equipped", At({0, -180}, kTileButton),
                                    "Equipped", 36, engine::TextAnchor::kMiddleCenter, kEquippedInk)
                           .gameObject();
    mark.SetActive(false);
    skills.equipped_marks.push_back(&mark);
  }
  return tab;
}

// The tabs: each shows its panel and hides the others; the weapon slots show with the arrows.
struct Tabs {
  // `panels` and `faces` are filled side by side, and Open relies on them having equal length.
  std::vector<Ref<GameObject>> panels;
  std::vector<Ref<engine::Image>> faces;
  Ref<GameObject> weapon_slots;
  Ref<GameObject> arrow_panel;

  // `index` must be below the number of panels: the last line reads `panels[index]` without a
  // check. A tab's colour changes by giving its face a new board sprite.
  void Open(size_t index) const {
    for (size_t i = 0; i < panels.size(); ++i) {
      Show(panels[i], i == index);
      if (faces[i]) faces[i]->sprite = ui::BoardSprite(i == index ? kOpenTabColor : kTabColor);
    }
    Show(weapon_slots, panels[index] == arrow_panel);
  }
};
}  // namespace

// The order of building matters: the arrow tab comes before the weapon slots that need its
// component, and the panels before the tab row that refers to them. The links are turned into Refs
// or pointers, so the objects they name are used long after this call returns.
std::function<void()> AddShop(engine::World& world, Ref<game::ButtonSound> sound,
                              const ShopLinks& links) {
  GameObject& canvas = ui::AddCanvas(world, "ShopCanvas", kShopOrder);
  canvas.GetComponent<engine::Canvas>()->minReferenceWidth = kShopWidth;
  GameObject& shop = ui::AddPanelGroup(world, canvas, "ShopPanel", ui::Fill());
  ui::AddRect(world, shop, "ShopShade", ui::Fill(), kShopPanelsShade);

  GameObject& coins = ui::AddBoard(world, shop, "ShopCoins",
                                   Anchored({1, 1}, {-40, kTopRow}, {250, 100}, {1, 0.5f}), kShopPanelsBadge)
                          .gameObject();
  // The badge has no room to grow between the tabs and the edge: a smaller coin and number keep
  // six-digit balances clear of the coin.
  ui::AddIcon(world, coins, "ShopCoinsIcon", Anchored({0, 0.5f}, {42, 0}, {56, 56}),
              ui::CoinSprite());
  auto& balance = coins.AddComponent<game::ShopInventoryPanel>();
  balance.money_count_text = &ui::AddLabel(world, coins, "ShopMoneyCount",
                                           Anchored({1, 0.5f}, {-18, 0}, {168, 80}, {1, 0.5f}), "0",
                                           40, engine::TextAnchor::kMiddleRight);
  balance.money_count_text->wrap = false;
  // The component gets the menu's number as well as the shop's own, so it can reach both texts.
  balance.menu_money_count_text = &links.menu_balance;
  balance.refused_sound = world.System<engine::AudioSystem>().Clip("refused_sound");

  auto& helmets = AddGearTab<game::HelmetsPanel>(
      world, shop, "HelmetsPanel",
      {"Helmet", tuning::kHelmetPrices, IconsOf(art::GearKind::Helmet)}, links.menu_archer);
  // Helmets have three kinds of goal, best score, apples and headshots, each with its own pair of
  // lists; the other gear has best-score locks only.
  SetLocks(helmets.lock_bestscore_slots, helmets.target_bestscore_values,
           tuning::kHelmetBestScoreLocks);
  SetLocks(helmets.lock_apples_slots, helmets.target_apples_values, tuning::kHelmetAppleLocks);
  SetLocks(helmets.lock_headshots_slots, helmets.target_headshots_values,
           tuning::kHelmetHeadshotLocks);
  auto& bows = AddGearTab<game::BowsPanel>(world, shop, "BowsPanel",
                                           {"Bow", tuning::kBowPrices, IconsOf(art::GearKind::Bow)},
                                           links.menu_archer);
  SetLocks(bows.lock_bestscore_slots, bows.target_bestscore_values, tuning::kBowBestScoreLocks);
  auto& spears = AddGearTab<game::SpearsPanel>(
      world, shop, "SpearsPanel", {"Spear", tuning::kSpearPrices, IconsOf(art::GearKind::Spear)},
      links.menu_archer);
  SetLocks(spears.lock_bestscore_slots, spears.target_bestscore_values,
           tuning::kSpearBestScoreLocks);
  auto& shurikens = AddGearTab<game::ShurikenPanel>(
      world, shop, "ShurikenPanel",
      {"Shuriken", tuning::kShurikenPrices, IconsOf(art::GearKind::Shuriken)}, links.menu_archer);
  SetLocks(shurikens.lock_bestscore_slots, shurikens.target_bestscore_values,
           tuning::kShurikenBestScoreLocks);
  auto& axes = AddGearTab<game::AxePanel>(world, shop, "AxePanel",
                                          {"Axe", tuning::kAxePrices, IconsOf(art::GearKind::Axe)},
                                          links.menu_archer);
  SetLocks(axes.lock_bestscore_slots, axes.target_bestscore_values, tuning::kAxeBestScoreLocks);
  game::ArrowPanel* arrows = nullptr;
  GameObject& arrow_tab = AddArrowTab(world, shop, links.menu_archer, arrows);
  GameObject& skill_tab = AddSkillTab(world, shop, links.menu_archer);
  // `arrows` is null until AddArrowTab sets it, so this call cannot move above that one.
  GameObject& weapon_slots = AddWeaponSlots(world, shop, *arrows);

  // Shared because the tab buttons and the returned opener each keep it. The handlers capture the
  // pointer while the lists are still being filled, and see the full lists by the time they run.
  auto tabs = std::make_shared<Tabs>();
  tabs->weapon_slots = &weapon_slots;
  tabs->arrow_panel = &arrow_tab;
  struct TabButton {
    const char* name;
    const char* caption;
    GameObject& panel;
  };
  // The order here is the order on screen and the index passed to Open; the first row is what the
  // shop opens on. An eighth tab would reach left to -747 and run under the back button at the
  // minimum width.
  const TabButton buttons[] = {
      {"HelmetsTab", "Helmets", helmets.gameObject()},
      {"BowsTab", "Bows", bows.gameObject()},
      {"SpearsTab", "Spears", spears.gameObject()},
      {"ShurikensTab", "Shurikens", shurikens.gameObject()},
      {"AxesTab", "Axes", axes.gameObject()},
      {"ArrowsTab", "Arrows", arrow_tab},
      {"SkillsTab", "Skills", skill_tab},
  };
  // For seven tabs this is -188 * 6 / 2 = -564, the centre of the leftmost one.
  const float first = -kTabStep * (std::size(buttons) - 1) * 0.5f;
  for (size_t i = 0; i < std::size(buttons); ++i) {
    engine::Button& tab = ui::AddButton(
        world, shop, buttons[i].name,
        Anchored({0.5f, 1}, {first + kTabStep * i, kTopRow}, kTabSize), buttons[i].caption,
        WithClick(sound, [tabs, i] { tabs->Open(i); }), Look(kTabColor, 34));
    tabs->panels.push_back(&buttons[i].panel);
    tabs->faces.push_back(tab.gameObject().GetComponent<engine::Image>());
  }

  // Receives the same objects the opener switches, the main panel, the shop, the coins and the
  // back key, plus the weapon slots that Open may have shown.
  auto& exit = shop.AddComponent<game::ExitScriptFromShop>();
  exit.MainPanel = &links.main_panel;
  exit.ShopCoins = &coins;
  exit.CurrentPanel = &shop;
  exit.Weapons_slots_panel = &weapon_slots;
  exit.exit_script = &links.back_key;
  Ref<game::ExitScriptFromShop> leave = &exit;
  ui::AddButton(world, shop, "ShopBack", Anchored({0, 1}, {40, kTopRow}, {200, 100}, {0, 0.5f}),
                "Back",
                WithClick(sound,
                          [leave] {
                            if (leave) leave->Back();
                          }),
                Look(kRefuseColor, 44));
  shop.SetActive(false);

  // The opener outlives this call, so it captures Refs of its own and not `links`, which may be
  // gone by then.
  Ref<GameObject> shop_ref = &shop, coins_ref = &coins, main_ref = &links.main_panel;
  Ref<game::ExitScript2> back_key = &links.back_key;
  // The menu's back key is switched off before the shop shows, so the two screens do not both
  // answer it. Each opening goes back to the helmets, whichever tab was last open. The click is
  // already included, so wrapping the result in WithClick again would play it twice.
  return WithClick(sound, [shop_ref, coins_ref, main_ref, back_key, tabs] {
    if (back_key) back_key->SetEnabled(false);
    Show(main_ref, false);
    Show(shop_ref, true);
    Show(coins_ref, true);
    tabs->Open(0);
  });
}

}  // namespace content
