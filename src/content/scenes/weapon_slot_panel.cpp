/*
 * Builds the row of three weapon slots as UI objects and wires it in both directions. Presses go
 * from each slot's button to a SwitchWeapon on that button, which holds the slot's number and the
 * shared CurrentWeapon; pictures, stock labels, selection marks and the teaching hand go the other
 * way, as references stored in PlayerWeapons and CurrentWeapon for them to update. The two
 * animators find their targets by child name, so the names in the clips and those given to the
 * elements must change together. AddWeaponSlotPanel puts such a row on the battle canvas;
 * AddWeaponSlotRow can put one on another parent.
 */
#include "content/scenes/weapon_slot_panel.hpp"

#include <memory>
#include <string>

#include "content/art/palette.hpp"
#include "content/art/weapon_art.hpp"
#include "content/templates/weapon_templates.hpp"
#include "content/ui/ui_kit.hpp"
#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "game/gear/CurrentWeapon.hpp"
#include "game/gear/PlayerWeapons.hpp"
#include "game/gear/SwitchWeapon.hpp"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using ui::Place;

constexpr Color kSlotFace = Color::Rgb(44, 32, 24, 0.78f);
constexpr Color kWeaponSlotPanelGold = palette::kGold;
// The row sits on the earth strip under the archer, who stands about 350 units in from the
// screen's edge, so the slots are at hand without covering the field the drags aim over.
constexpr Vec2 kRowCentre{370, 100};
// Slots repeat every 150 + 22 = 172 units, so their centres lie at -172, 0 and 172 from the row's
// centre, and the row is 3 * 150 + 2 * 22 = 494 wide.
constexpr float kSlot = 150, kGap = 22;
constexpr float kWeaponSlotPanelIconInset = 26;
constexpr int kStockFontSize = 40;
// The hand points down at the bow's slot from its upper left, clear of the archer, and beats
// slowly.
constexpr Vec2 kHandFromSlot{-62, 122};
constexpr float kHandTurn = -150;
constexpr float kHandSize = 96;
constexpr float kHandBeat = 0.8f, kHandSwell = 1.18f;

Place SlotAt(Vec2 anchor, Vec2 position, Vec2 size) { return {.anchor = anchor, .position = position, .size = size}; }
// The size is relative to the stretched parent, hence negative, and counts both sides: an inset of
// 26 gives -52, leaving a 98-unit picture in a 150-unit slot.
Place SlotInset(float inset) {
  Place place = ui::Fill();
  place.size = {-2 * inset, -2 * inset};
  return place;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> BowSlotAnimation() {
  auto shows = [](const char* name, bool bow) {
    // Each clip sets both children, not just the one it shows, so either state is complete
    // whichever one came before. A single key at time 0 makes the swap immediate.
    auto clip = std::make_shared<engine::AnimationClip>(name, 0.1f);
    clip->Active("first_weapon", {{0, bow}}).Active("second_weapon", {{0, !bow}});
    return clip;
  };
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("first_weapon", shows("first_weapon", true));
  controller->AddState("second_weapon", shows("second_weapon", false));
  // Trigger and state share one name, and the transition starts from any state, so a trigger works
  // without knowing which picture is showing.
  for (const char* trigger : {"first_weapon", "second_weapon"}) controller->AddAnyStateTransition(trigger).OnTrigger(trigger);
  return controller;
}

namespace {
std::shared_ptr<const engine::AnimatorController> HandAnimation() {
  auto beat = std::make_shared<engine::AnimationClip>("hand_beat", kHandBeat, engine::AnimationClip::Wrap::kLoop);
  // The scale goes 1 to 1.18 at 0.4 s and back to 1 at 0.8 s; equal first and last keys let the
  // loop repeat without a jump.
  beat->Scale("hand_icon", {{0, {1, 1}}, {kHandBeat / 2, {kHandSwell, kHandSwell}}, {kHandBeat, {1, 1}}});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("hand_beat", beat);
  return controller;
}

engine::Button& AddSlot(engine::World& world, GameObject& row, int slot, const std::string& prefix,
                        game::CurrentWeapon& selection) {
  // The button needs its press action before the handler can be added to it, so the action
  // captures this shared holder, which is filled in below. A press while the reference is empty
  // does nothing.
  auto choice = std::make_shared<engine::Ref<game::SwitchWeapon>>();
  std::string name = prefix + "WeaponSlot_";
  name += std::to_string(slot);
  engine::Button& button = ui::AddButton(world, row, name, SlotAt({0.5f, 0.5f}, {(slot - 1) * (kSlot + kGap), 0}, {kSlot, kSlot}),
                                         "", [choice] {
                                           if (*choice) (*choice)->ChangehWeapon();
                                         }, {.face = kSlotFace});
  auto& handler = button.gameObject().AddComponent<game::SwitchWeapon>();
  handler.slot_id = slot;
  handler.current_weapon = &selection;
  *choice = &handler;
  return button;
}
}  // namespace

// The canvas, the weapons and the selection in `services` are dereferenced unchecked, so they must
// be set before this call.
void AddWeaponSlotPanel(engine::World& world, const BattleServices& services) {
  GameObject& panel = ui::AddElement(world, *services.canvas, "WeaponsPanel", ui::Fill());
  services.player_weapons->WeaponsPanel = &panel;
  AddWeaponSlotRow(world, panel, *services.player_weapons, *services.current_weapon, {.centre = kRowCentre, .prefix = ""});
}

// Overwrites the row's references in `weapons` and `selection`, so a second row built for the same
// pair would take over from the first. The prefix goes only on the names of the row and its slot
// buttons; inner names such as "hand" repeat in every row.
GameObject& AddWeaponSlotRow(engine::World& world, GameObject& parent, game::PlayerWeapons& weapons,
                             game::CurrentWeapon& selection, const SlotRowPlace& place) {
  GameObject& row = ui::AddElement(world, parent, place.prefix + "Weapons_slots_canvas",
                                   SlotAt(place.anchor, place.centre, {3 * kSlot + 2 * kGap, kSlot}));
  weapons.Weapons_slots_canvas = &row;
  weapons.icons_of_all_weapons = ArrowKindIcons();

  for (int slot = 0; slot < game::PlayerWeapons::kSlots; ++slot) {
    GameObject& button = AddSlot(world, row, slot, place.prefix, selection).gameObject();
    weapons.weapon_slots[slot] = &button;
    GameObject* icon_parent = &button;
    if (slot == 0) {
      // The bow with an ordinary arrow, or the second weapon when that is in hand.
      GameObject& bow_group = ui::AddElement(world, button, "first_weapon", ui::Fill());
      ui::AddIcon(world, bow_group, "bow_icon", SlotInset(kWeaponSlotPanelIconInset / 2), art::BowIcon());
      // The arrow's icon goes inside the bow's group, so it disappears with the bow when the
      // second weapon is shown. In the other slots it sits directly on the button.
      icon_parent = &bow_group;
      GameObject& second = ui::AddElement(world, button, "second_weapon", ui::Fill());
      second.SetActive(false);
      auto nothing_yet = std::make_shared<engine::VectorSprite>();  // until the carried item's icon is known
      nothing_yet->SetBounds({{0, 0}, {1, 1}});
      selection.second_weapon_slot_img = &ui::AddIcon(world, second, "second_weapon_slot_img", SlotInset(kWeaponSlotPanelIconInset / 2), nothing_yet);
      selection.second_weapon = &second;
      selection.weapon_1_anim = &button.AddComponent<engine::Animator>(BowSlotAnimation());
      // A child of the button rather than of "second_weapon", so the picture swap does not switch
      // this mark on or off.
      selection.second_weapon_select_img =
          &ui::AddRect(world, button, "second_weapon_select_img", SlotAt({0.5f, 0}, {0, 14}, {kSlot - 50, 8}), kWeaponSlotPanelGold).gameObject();
    }
    weapons.weapons_slot_img[slot] = &ui::AddIcon(world, *icon_parent, "weapons_slot_img", SlotInset(kWeaponSlotPanelIconInset), nullptr);
    selection.slot_select_imgs[slot] = &ui::AddIcon(world, button, "slot_select_img", ui::Fill(), ui::FrameSprite(kWeaponSlotPanelGold)).gameObject();
    // After the frame, so the stock stays readable over the selected slot's frame.
    if (slot > 0) {
      weapons.arrows_count_text[slot] = &ui::OverScene(ui::AddLabel(world, button, "arrows_count_text",
                                                                    SlotAt({1, 0}, {-38, 26}, {80, 48}), "0", kStockFontSize,
                                                                    engine::TextAnchor::kMiddleRight, kWeaponSlotPanelGold));
    }
  }

  GameObject& hand = ui::AddElement(world, row, "hand", SlotAt({0.5f, 0.5f}, Vec2{-(kSlot + kGap), 0} + kHandFromSlot, {kHandSize, kHandSize}));
  // The turn is on the parent and the beat scales its child "hand_icon", so the animation leaves
  // the pointing angle alone.
  hand.transform().SetLocalRotation(kHandTurn);
  ui::AddIcon(world, hand, "hand_icon", ui::Fill(), art::HandIcon());
  hand.AddComponent<engine::Animator>(HandAnimation());
  hand.SetActive(false);
  weapons.hand = &hand;
  return row;
}

}  // namespace content
