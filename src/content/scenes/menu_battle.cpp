/*
 * Adds the small battle that plays behind the main menu, together with its controls in the bottom
 * corners. World objects come first: the aim tips, the trigger zones around the view, the enemy
 * spawner, the archer and the snow. EquipOnPlayer is the meeting point: it is given the archer's
 * renderers, the pictures of the items and the icons on the panel. The archer must be built before
 * it is dressed, and the equipment must exist before the buttons and the loadout, which store
 * their icons in it.
 */
#include "content/scenes/menu_battle.hpp"

#include <string>

#include "content/art/gear_art.hpp"
#include "content/art/skill_art.hpp"
#include "content/art/weapon_art.hpp"
#include "content/scenes/shell_ui.hpp"
#include "content/scenes/weapon_slot_panel.hpp"
#include "content/templates/aim_tips_templates.hpp"
#include "content/templates/menu_battle_templates.hpp"
#include "content/templates/menu_player_archer.hpp"
#include "content/templates/weapon_templates.hpp"
#include "content/tuning/battle_tuning.hpp"
#include "content/tuning/menu_battle_tuning.hpp"
#include "content/ui/ui_kit.hpp"
#include "engine/anim/animator.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/scene/particle_system.hpp"
#include "game/gear/EquipOnPlayer.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/menu_battle/ME_Destroyer.hpp"
#include "game/menu_battle/ME_Spawner.hpp"
#include "game/menu_battle/PlayerAimingShuriken_0.hpp"
#include "game/menu_battle/PlayerAimingSpear_0.hpp"
#include "game/menu_battle/PlayerWeaponController_0.hpp"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Color kBadge = Color::Rgb(58, 38, 24, 0.78f);
constexpr Color kEmptySlot = Color::Rgb(250, 246, 236, 0.35f);
// The weapon buttons sit two by two in the bottom-left corner, the loadout two by two in the
// bottom-right one: clear of Settings and Statistics between them even on a 4:3 screen, where
// each corner keeps about 270 units, and below the link columns above them.
constexpr float kButton = 90, kButtonStep = 100, kCornerInset = 75, kFirstRowY = 60;
constexpr float kLoadoutIcon = 80, kLoadoutStep = 92, kLoadoutInset = 30;
constexpr float kIconInset = 16;
// Snow falls over the whole view from above it.
constexpr float kSnowTop = 17.0f, kSnowWidth = 60.0f;

// On a stretched place the size is added to the parent's, so a negative one shrinks it evenly. An
// inset of 16 gives -32, which leaves a 58-unit icon on a 90-unit button.
ui::Place MenuInset(float inset) {
  ui::Place place = ui::Fill();
  place.size = {-2 * inset, -2 * inset};
  return place;
}

// A fixed box that detects what enters without blocking it, since it is a trigger; the reaction is
// left to the ME_Destroyer on the same object.
void CleanUpZone(engine::World& world, const char* name, Vec2 centre, Vec2 size) {
  GameObject& zone = world.CreateObject(name);
  zone.transform().SetPosition({centre, 0});
  auto& box = zone.AddComponent<engine::BoxCollider2D>();
  box.SetSize(size);
  box.SetTrigger(true);
  zone.AddComponent<game::ME_Destroyer>();
}

// Beyond the view left, right and below; the side walls start above the ground, so the
// ground itself never enters them.
void AddCleanUpZones(engine::World& world) {
  // The walls run from one unit above the feet up to 60. With feet at 0, that would be a height of
  // 59 centred at 30.5.
  const float top = 60, bottom = tuning::kFeetY + 1;
  const float height = top - bottom, mid = (top + bottom) / 2;
  CleanUpZone(world, "ME_Destroyer_left", {-tuning::kMenuBoundX, mid}, {2, height});
  CleanUpZone(world, "ME_Destroyer_right", {tuning::kMenuBoundX, mid}, {2, height});
  CleanUpZone(world, "ME_Destroyer_bottom", {0, tuning::kMenuBoundBottomY},
              {2 * tuning::kMenuBoundX, 2});
  // Lies directly on top of the bottom zone: both are 2 high with centres 2 apart, so their edges
  // meet without overlapping and a falling body reaches this one first. It carries a trigger but
  // no ME_Destroyer.
  GameObject& corpses = world.CreateObject("EnemyDestroyer");
  corpses.transform().SetPosition({0, tuning::kMenuBoundBottomY + 2, 0});
  auto& box = corpses.AddComponent<engine::BoxCollider2D>();
  box.SetSize({2 * tuning::kMenuBoundX, 2});
  box.SetTrigger(true);
}

// Returns the snow switched off; the caller stores it in EquipOnPlayer, through which it can be
// turned on.
GameObject& AddSnow(engine::World& world) {
  GameObject& snow = world.CreateObject("snow");
  snow.transform().SetPosition({0, kSnowTop, 0});
  engine::ParticleSettings flakes;
  flakes.startLifetime = {5, 7};
  flakes.startSpeed = {0.5f, 1.5f};
  flakes.startSize = {0.12f, 0.3f};
  flakes.startColor = Color::Rgb(255, 255, 255, 0.85f);
  flakes.gravityModifier = 0.05f;
  // At 40 flakes a second living 5 to 7 seconds, some 200 to 280 are in the air once the fall has
  // settled.
  flakes.rateOverTime = 40;
  flakes.shape.area = engine::EmitterArea::kBox;
  flakes.shape.boxSize = {kSnowWidth, 1};
  // Points the emission straight down, and the spread below lets the flakes stray from the
  // vertical.
  flakes.shape.angle = -90;
  flakes.shape.spread = 30;
  flakes.simulationSpace = engine::SimulationSpace::kWorld;
  snow.AddComponent<engine::ParticleSystem>(flakes).sortingLayerName = "Foreground";
  snow.SetActive(false);
  return snow;
}

using ChangeMethod = void (game::PlayerWeaponController_0::*)();
// Places 0 to 3 fill the corner from the top left: `place % 2` is the column and `place / 2`, an
// integer division, the row. Place 1 stands at x = 175, y = 160 and place 2 at x = 75, y = 60. The
// chosen controller method is captured by value and runs on a handle tested at the click.
engine::Button& AddWeaponButton(engine::World& world, GameObject& panel, const std::string& name,
                                int place, engine::Ref<game::ButtonSound> sound,
                                game::PlayerWeaponController_0& controller, ChangeMethod change) {
  engine::Ref<game::PlayerWeaponController_0> c = &controller;
  return ui::AddButton(world, panel, name,
                       Anchored({0, 0},
                                {kCornerInset + kButtonStep * (place % 2),
                                 kFirstRowY + kButtonStep * (1 - place / 2)},
                                {kButton, kButton}),
                       "",
                       WithClick(sound,
                                 [c, change] {
                                   if (c) (c.get()->*change)();
                                 }),
                       Look(kWoodButton));
}

// The bow's button shows the bow, or the second weapon's picture while a thrown weapon is
// chosen; the spear, shuriken and axe follow it.
void AddWeaponButtons(engine::World& world, GameObject& panel, engine::Ref<game::ButtonSound> sound,
                      game::PlayerWeaponController_0& controller, game::EquipOnPlayer& equip) {
  using C = game::PlayerWeaponController_0;
  engine::Button& first =
      AddWeaponButton(world, panel, "MenuBow", 0, sound, controller, &C::ChangeWeaponTypeToBow);
  // Two full-size layers share the button, one for the bow and one for the other weapon. The
  // second starts hidden, so the bow shows first.
  GameObject& bow = ui::AddElement(world, first.gameObject(), "first_weapon", ui::Fill());
  ui::AddIcon(world, bow, "MenuBowIcon", MenuInset(kIconInset), art::BowIcon());
  GameObject& second = ui::AddElement(world, first.gameObject(), "second_weapon", ui::Fill());
  second.SetActive(false);
  // Starts with the first spear's picture; the image is handed to EquipOnPlayer so that it can
  // follow the weapon equipped.
  equip.second_weapon_img =
      &ui::AddIcon(world, second, "MenuSecondWeaponIcon", MenuInset(kIconInset), art::GearIcon(art::GearKind::Spear, 0));
  // The animator sits on the button that is the parent of both layers, and the controller receives
  // it to drive the change between them.
  controller.weapon_1_slot_anim =
      &first.gameObject().AddComponent<engine::Animator>(BowSlotAnimation());

  struct Thrown {
    const char* name;
    ChangeMethod change;
    art::SpritePtr icon;
  };
  // Starts at 1 because the bow already has place 0. The order of the list below thus decides the
  // places: spear 1, shuriken 2, axe 3.
  int place = 1;
  for (const Thrown& weapon :
       {Thrown{"MenuSpear", &C::ChangeWeaponTypeToSpear, art::GearIcon(art::GearKind::Spear, 0)},
        Thrown{"MenuShuriken", &C::ChangeWeaponTypeToShuriken, art::GearIcon(art::GearKind::Shuriken, 0)},
        Thrown{"MenuAxe", &C::ChangeWeaponTypeToAxe, art::GearIcon(art::GearKind::Axe, 0)}}) {
    engine::Button& button =
        AddWeaponButton(world, panel, weapon.name, place++, sound, controller, weapon.change);
    ui::AddIcon(world, button.gameObject(), std::string(weapon.name) + "Icon", MenuInset(kIconInset),
                weapon.icon);
  }
}

// The three weapon slots the next battle takes along, and the protective skill.
void AddLoadout(engine::World& world, GameObject& panel, game::EquipOnPlayer& equip) {
  // Room for two steps and a 12-unit margin, 196 in total. Half of it is added to the inset below,
  // so it is the board's edge that keeps 30 units from the corner, not its centre.
  const float side = 2 * kLoadoutStep + 12;
  GameObject& board =
      ui::AddBoard(
          world, panel, "MenuLoadout",
          Anchored({1, 0}, {-kLoadoutInset - side / 2, kLoadoutInset + side / 2}, {side, side}),
          kBadge)
          .gameObject();
  // Two by two: the three slots, then the skill.
  auto at = [](int place) {
    // Centres the grid on the board: place 0 gives (-46, 46) and place 3 gives (46, -46). `place /
    // 2` must stay an integer division, or the rows would slant.
    return At({(place % 2 - 0.5f) * kLoadoutStep, (0.5f - place / 2) * kLoadoutStep},
              {kLoadoutIcon, kLoadoutIcon});
  };
  const auto empty = ui::FrameSprite(kEmptySlot);
  // The same sprite the slots start with, so a slot emptied later can look like one that was not
  // filled yet.
  equip.empty_slot_img = empty;
  equip.icons_of_all_weapons = ArrowKindIcons();
  for (int slot = 0; slot < 3; ++slot) {
    std::string name = "MenuSlot_";
    name += std::to_string(slot);
    // Appended in slot order, so an icon's index in the list equals its slot number.
    equip.weapons_slots_icons.emplace_back(&ui::AddIcon(world, board, name, at(slot), empty));
  }
  // No skill chosen shows the skills' own empty slot.
  equip.current_skill = &ui::AddIcon(world, board, "MenuSkill", at(3), art::SkillIcon(-1));
}

// Calls `look` for the ids 0 to count - 1 and keeps the order, so an item's number is also its
// index in the list. Inside this template the name Look means the type parameter and hides the
// button-style function used elsewhere.
template <class Look>
std::vector<art::SpritePtr> Looks(int count, Look look) {
  std::vector<art::SpritePtr> all;
  for (int id = 0; id < count; ++id) all.push_back(look(id));
  return all;
}

// The menu archer's renderers and every item's picture, by item number.
void Dress(game::EquipOnPlayer& equip, const MenuPlayerArcher& archer) {
  // Finds the renderer on a node or on its named child. A missing child gives null, but the node
  // itself must exist because it is dereferenced either way.
  auto sprite_of = [](GameObject* node, const char* child = nullptr) {
    engine::Transform* found = child ? node->transform().Find(child) : &node->transform();
    return found ? found->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
  };
  equip.player_head = archer.rig.head;
  equip.player_bow_spr_rnd = sprite_of(archer.rig.bow);
  equip.bows = Looks(art::kBowCount, art::BowLook);
  // Spears and axes are drawn in two parts, so they need a second renderer and a second list of
  // the same length; one item number has to pick matching parts from both.
  equip.player_spear_spr_rnd = sprite_of(archer.held.spear);
  equip.player_spears_blade_spr_rnd = sprite_of(archer.held.spear, "spear_blade");
  equip.spears = Looks(art::kSpearCount, art::SpearShaftLook);
  equip.spears_blade = Looks(art::kSpearCount, art::SpearBladeLook);
  equip.player_shuriken_spr_rnd = sprite_of(archer.held.shuriken);
  equip.shuriken = Looks(art::kShurikenCount, art::ShurikenLook);
  equip.player_axe_spr_rnd = sprite_of(archer.held.axe);
  equip.player_axe_head_spr_rnd = sprite_of(archer.held.axe, "axe_head");
  equip.axes = Looks(art::kAxeCount, art::AxeHandleLook);
  equip.axes_head = Looks(art::kAxeCount, art::AxeHeadLook);
  // The count comes from the inventory's own table, so a skill added there also gets its picture
  // here.
  equip.skill_sprites =
      Looks(static_cast<int>(game::PlayerInventory::protective_skills.size()), art::SkillIcon);
  equip.player_aiming_spear_0 = archer.spear;
  equip.player_aiming_shuriken_0 = archer.shuriken;
}
}  // namespace

void AddMenuBattle(engine::World& world, GameObject& panel, engine::Ref<game::ButtonSound> sound) {
  AddAimTips(world);
  AddCleanUpZones(world);
  const float player_x = tuning::kMenuPlayerX;
  auto& spawner = world.CreateObject("ME_Spawner").AddComponent<game::ME_Spawner>();
  // Two target places at the same height, equally far to the left and right of the archer.
  spawner.enemies =
      MenuArcherTemplates({{player_x - tuning::kMenuTargetBeforePlayer, tuning::kMenuTargetY},
                           {player_x + tuning::kMenuTargetBeforePlayer, tuning::kMenuTargetY}});

  // Everything below depends on this archer: Dress reads its renderers, and the weapon buttons
  // dereference its controller.
  const MenuPlayerArcher archer = BuildMenuPlayerArcher(world);
  auto& equip = world.CreateObject("EquipOnPlayer").AddComponent<game::EquipOnPlayer>();
  Dress(equip, archer);
  equip.snow = &AddSnow(world);
  AddWeaponButtons(world, panel, sound, *archer.controller, equip);
  AddLoadout(world, panel, equip);
}

}  // namespace content
