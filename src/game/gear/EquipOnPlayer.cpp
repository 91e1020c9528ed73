/*
 * Turns the item numbers held in PlayerInventory into the menu archer's look and into the
 * projectiles its throws use. Start runs each step once, and a step can be run again alone after a
 * change, provided the inventory already holds the new number. Pictures come from lists indexed by
 * item number, while templates and second-weapon icons are found by a path ending in that number.
 * A weapon item that is not found keeps what was there before. LoadWeaponSlots is the one step
 * that also writes to the inventory.
 */
#include "game/gear/EquipOnPlayer.hpp"

#include "engine/core/world.hpp"
#include "game/battle/AimTips.hpp"
#include "game/gear/HelmetController.hpp"
#include "game/gear/Numbered.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/menu_battle/PlayerAimingShuriken_0.hpp"
#include "game/menu_battle/PlayerAimingSpear_0.hpp"

namespace game {
namespace {
using Sprite = EquipOnPlayer::Sprite;

constexpr int kBonusBow = 7;
constexpr int kEightDotsHelmet = 32, kFourDotsHelmet = 33, kEquipOnPlayerSnowHelmet = 35;
constexpr int kBonusDots = 8, kSmallBonusDots = 4;
constexpr int kSpearSecond = 1, kShurikenSecond = 2, kAxeSecond = 3;
constexpr int kNoSkill = -1;
constexpr int kSlots = 3;

// An item number beyond its list leaves the picture as it is rather than showing nothing.
void ShowItem(engine::SpriteRenderer* renderer, const std::vector<Sprite>& sprites, int id) {
  if (!renderer || id < 0 || id >= static_cast<int>(sprites.size()) || !sprites[id]) return;
  renderer->sprite = sprites[id];
}

const engine::ObjectTemplate* FindTemplate(engine::World& world, const char* path, int id) {
  return world.resources().FindTemplate(Numbered(path, id));
}
}  // namespace

void EquipOnPlayer::Start() {
  // Skipping SpawnHat for helmet 0 loses no bonus update, because SpawnBow calls AddEquipmentBonus
  // as well.
  if (PlayerInventory::current_helmet_id != 0) SpawnHat();
  SpawnBow();
  SpawnSpear();
  SpawnShuriken();
  SpawnAxe();
  EquipSkill();
  LoadWeaponSlots();
}

void EquipOnPlayer::SpawnHat() {
  PutHatOnHead(PlayerInventory::current_helmet_id);
}

void EquipOnPlayer::RemoveHat() {
  if (!current_hat) return;
  world().Destroy(current_hat.get());
  // Cleared here because PutHatOnHead may return before it sets a new hat, and current_hat would
  // then still refer to the destroyed one.
  current_hat = nullptr;
}

// The argument only tells a bare head (0) from a helmet. Which helmet appears is read from
// PlayerInventory::current_helmet_id, so a caller must update that first.
void EquipOnPlayer::PutHatOnHead(int hat_id) {
  // Comes before the early returns so that taking a helmet off also updates its bonuses and the
  // snow.
  AddEquipmentBonus();
  RemoveHat();  // at most one helmet on the menu archer
  if (hat_id == 0 || !player_head) return;
  const engine::ObjectTemplate* tmpl =
      FindTemplate(world(), "Prefabs/Helmets/Helmet_", PlayerInventory::current_helmet_id);
  if (!tmpl) return;
  player_helmet = *tmpl;
  engine::GameObject* hat = world().Instantiate(player_helmet);
  if (!hat) return;
  // The template's own position is the helmet's place on the head.
  player_helmet_coords = hat->transform().position().xy();
  // The position was read while the helmet had no parent; under the head the same x and y serve as
  // a local offset, and z is left alone.
  hat->transform().SetParent(&player_head->transform(), false);
  hat->transform().SetLocalPosition({player_helmet_coords, hat->transform().localPosition().z});
  hat->transform().SetLocalRotation(0);
  if (auto* helmet = hat->GetComponent<HelmetController>()) helmet->is_on_player = true;
  current_hat = hat;
}

void EquipOnPlayer::SpawnBow() {
  AddEquipmentBonus();
  ShowItem(player_bow_spr_rnd.get(), bows, PlayerInventory::current_bow_id);
}

// The projectile template, the two pictures and the icon are handled separately, so a missing
// template does not stop the pictures from changing.
void EquipOnPlayer::SpawnSpear() {
  const int id = PlayerInventory::current_spear_id;
  if (const auto* tmpl = FindTemplate(world(), "Prefabs/Spears/spear_", id);
      tmpl && player_aiming_spear_0) {
    player_aiming_spear_0->spear_bullet = *tmpl;
  }
  ShowItem(player_spear_spr_rnd.get(), spears, id);
  ShowItem(player_spears_blade_spr_rnd.get(), spears_blade, id);
  // All three weapon kinds share one icon image. Without this test the last kind drawn in Start
  // would replace the icon of the chosen one.
  if (PlayerInventory::player_second_weapon == kSpearSecond) SpawnSpearIcon();
}

void EquipOnPlayer::SpawnShuriken() {
  const int id = PlayerInventory::current_shuriken_id;
  if (const auto* tmpl = FindTemplate(world(), "Prefabs/Shurikens/shuriken_", id);
      tmpl && player_aiming_shuriken_0) {
    player_aiming_shuriken_0->shuriken_bullet = *tmpl;
  }
  ShowItem(player_shuriken_spr_rnd.get(), shuriken, id);
  if (PlayerInventory::player_second_weapon == kShurikenSecond) SpawnShurikenIcon();
}

void EquipOnPlayer::SpawnAxe() {
  const int id = PlayerInventory::current_axe_id;
  // Axes are thrown through the shuriken's aiming component, which holds a template for each of
  // the two kinds.
  if (const auto* tmpl = FindTemplate(world(), "Prefabs/Axes/axe_", id);
      tmpl && player_aiming_shuriken_0) {
    player_aiming_shuriken_0->axe_bullet = *tmpl;
  }
  ShowItem(player_axe_spr_rnd.get(), axes, id);
  ShowItem(player_axe_head_spr_rnd.get(), axes_head, id);
  if (PlayerInventory::player_second_weapon == kAxeSecond) SpawnAxeIcon();
}

void EquipOnPlayer::ShowSecondWeaponIcon(const char* path, int id) {
  if (!second_weapon_img) return;
  if (Sprite icon = world().resources().Load<engine::VectorSprite>(Numbered(path, id)))
    second_weapon_img->sprite = icon;
}

void EquipOnPlayer::SpawnSpearIcon() {
  ShowSecondWeaponIcon("Prefabs/Spears/Icons/spear_", PlayerInventory::current_spear_id);
}

void EquipOnPlayer::SpawnShurikenIcon() {
  ShowSecondWeaponIcon("Prefabs/Shurikens/Icons/shuriken_", PlayerInventory::current_shuriken_id);
}

void EquipOnPlayer::SpawnAxeIcon() {
  ShowSecondWeaponIcon("Prefabs/Axes/Icons/axe_", PlayerInventory::current_axe_id);
}

void EquipOnPlayer::EquipSkill() {
  const int skill = PlayerInventory::current_protective_skill;
  if (skill == kNoSkill || !current_skill || skill < 0 ||
      skill >= static_cast<int>(skill_sprites.size()))
    return;
  current_skill->sprite = skill_sprites[skill];
}

// Slot 0 shows icon 0, the bow; the later slots show their stored kind only while some of it is
// left. With slots {0, 3, 5}, counts of 2 for kind 3 and 0 for kind 5, and icons for both, slot 1
// shows icon 3 and slot 2 shows the empty picture and is reset to 0.
void EquipOnPlayer::LoadWeaponSlots() {
  auto icon = [this](int slot) {
    return slot < static_cast<int>(weapons_slots_icons.size()) ? weapons_slots_icons[slot].get()
                                                               : nullptr;
  };
  auto clear_button = [this](int slot) {
    return slot < static_cast<int>(delete_buttons.size()) ? delete_buttons[slot].get() : nullptr;
  };
  const int kinds = static_cast<int>(icons_of_all_weapons.size());
  if (engine::Image* bow_slot = icon(0); bow_slot && kinds > 0)
    bow_slot->sprite = icons_of_all_weapons[0];
  std::vector<int32_t>& slots = PlayerInventory::weapon_slots;
  for (int s = 1; s < kSlots && s < static_cast<int>(slots.size()); ++s) {
    const int kind = slots[s];
    // Kind 0 means an empty slot. The two upper bounds protect the lookups in the icon list and
    // the count list, which may differ in length.
    const bool stocked = kind > 0 && kind < kinds &&
                         kind < static_cast<int>(PlayerInventory::weapon_counts.size()) &&
                         PlayerInventory::weapon_counts[kind] > 0;
    if (engine::Image* image = icon(s))
      image->sprite = stocked ? icons_of_all_weapons[kind] : empty_slot_img;
    if (engine::GameObject* button = clear_button(s)) button->SetActive(stocked);
    if (!stocked) slots[s] = 0;  // in memory only: the store keeps what the shop wrote
  }
}

// Rebuilds the bonuses from the current bow and helmet together, since either may have changed.
// Bow 7 with helmet 33 passes 8, then 4, then 8 again and turns the red lines on; bow 7 with
// helmet 0 passes 8 once and leaves them off.
void EquipOnPlayer::AddEquipmentBonus() {
  const int bow = PlayerInventory::current_bow_id;
  const int helmet = PlayerInventory::current_helmet_id;
  if (AimTips* tips = AimTips::instance.get()) {
    // Clears the previous gear's bonus first, because gear without one makes no activating call
    // that could replace it.
    tips->BonusTrajectory_Dectivate();
    if (bow == kBonusBow) tips->BonusTrajectory_Activate(kBonusDots);
    if (helmet == kFourDotsHelmet) {
      tips->BonusTrajectory_Activate(kSmallBonusDots);
    } else if (helmet == kEightDotsHelmet) {
      tips->BonusTrajectory_Activate(kBonusDots);
    }
    if (bow == kBonusBow && (helmet == kEightDotsHelmet || helmet == kFourDotsHelmet)) {
      tips->ActivateRedLines();
      tips->BonusTrajectory_Activate(kBonusDots);
    } else {
      tips->DeactivateRedLines();
    }
  }
  // Stands outside the AimTips block so that the snow follows the helmet even when there is no
  // AimTips instance.
  if (snow) snow->SetActive(helmet == kEquipOnPlayerSnowHelmet);
}

}  // namespace game
