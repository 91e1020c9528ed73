/*
 * Sells and equips the protective skills, keeping the buttons, the save and PlayerInventory in
 * step. Buy checks and BuySkill pays; a purchase and a later equip both end in Wear, which redraws
 * the slots and dresses the menu archer. The save is written before Wear runs, by the payment or
 * by EquipSkill.
 */
#include "game/gear/SkillsPanel.hpp"

#include <string>

#include "engine/storage/player_prefs.hpp"
#include "game/gear/GearShopPanel.hpp"
#include "game/gear/Numbered.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/gear/RefAt.hpp"
#include "game/gear/ShopInventoryPanel.hpp"
#include "game/gear/ShopSound.hpp"

namespace game {
namespace {
using I = PlayerInventory;

void ShowSkillButton(const std::vector<engine::Ref<engine::Button>>& buttons, int id, bool shown) {
  if (engine::Button* button = RefAt(buttons, id)) button->gameObject().SetActive(shown);
}
}  // namespace

bool SkillsPanel::Owned(int id) {
  // The range test comes first, so kNoSkill (-1) simply counts as not owned.
  return id >= 0 && id < static_cast<int>(I::protective_skills.size()) && I::protective_skills[id] == 1;
}

void SkillsPanel::Start() {
  // This shows the equip button of each owned skill, so it has to run before the equipped skill's
  // button is hidden again.
  CheckEquipment();
  CheckEquipSkill(I::current_protective_skill);
}

void SkillsPanel::CheckEquipment() {
  for (int n = 0; n < static_cast<int>(I::protective_skills.size()); ++n) {
    ShowSkillButton(buy_buttons_for_skills, n, !Owned(n));
    ShowSkillButton(equip_buttons_for_skills, n, Owned(n));
  }
}

void SkillsPanel::CheckEquipSkill(int id) {
  if (I::current_protective_skill != kNoSkill && Owned(id)) EquipSkill(id);
}

void SkillsPanel::Buy(int id) {
  if (Owned(id) || id < 0 || id >= static_cast<int>(I::protective_skills.size())) return;
  if (id >= static_cast<int>(skills_cost.size())) return;
  if (I::money_count < skills_cost[id]) return ShopInventoryPanel::RefuseTooFewCoins();
  BuySkill(id);
}

void SkillsPanel::BuySkill(int id) {
  // Ownership is tested in Buy, not here. A number without a price or an inventory entry is turned
  // away before either list is indexed.
  if (id < 0 || id >= static_cast<int>(skills_cost.size()) || id >= static_cast<int>(I::protective_skills.size())) return;
  const std::string owned_key = Numbered("protective_skill_", id);
  const engine::PrefsStore::IntWrite writes[] = {{owned_key, 1}, {"current_protective_skill", id}};
  if (!ShopInventoryPanel::Pay(skills_cost[id], writes)) return;
  PlayShopSound(world(), buy_sound);
  // Memory changes only once the payment has gone through; Wear then hides the equip button shown
  // just below.
  I::protective_skills[id] = 1;
  ShowSkillButton(buy_buttons_for_skills, id, false);
  ShowSkillButton(equip_buttons_for_skills, id, true);
  Wear(id);
}

void SkillsPanel::EquipSkill(int id) {
  if (!Owned(id)) return;
  engine::PlayerPrefs::SetInt("current_protective_skill", id);
  Wear(id);
}

void SkillsPanel::CheckEquipButtons(int id) {
  for (int n = 0; n < static_cast<int>(I::protective_skills.size()); ++n) {
    const bool equipped = n == id;
    // With skills 0 and 2 owned and id 2, slot 0 gets its equip button back and loses tint and
    // mark, slot 1 is left as it was, and slot 2 is marked.
    if (!equipped && !Owned(n)) continue;
    ShowSkillButton(equip_buttons_for_skills, n, !equipped);
    if (engine::Image* slot = RefAt(slots_images, n)) slot->color = equipped ? GearShopPanel::kEquippedTint : engine::Color{1, 1, 1, 1};
    if (engine::GameObject* mark = RefAt(equipped_marks, n)) mark->SetActive(equipped);
  }
}

void SkillsPanel::Wear(int id) {
  CheckEquipButtons(id);
  // Set before the archer is dressed, because EquipSkill() there is given no number.
  I::current_protective_skill = id;
  if (equip_on_player) equip_on_player->EquipSkill();
  PlayShopSound(world(), button_click_sound);
}

}  // namespace game
