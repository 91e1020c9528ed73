/*
 * Turns the inventory's equipped numbers into what the archer wears and throws, and into battle
 * bonuses. Waking picks the helmet's template; Init then puts a copy on the head, sets the weapon
 * pictures and thrown templates, and applies the bonuses last, because they depend on whether a
 * helmet really got onto the head. The reference to that copy is the state these steps share, and
 * RemoveHelmet clears it and takes back the sight and gold bonuses.
 */
#include "game/gear/PlayerEquipment.hpp"

#include "engine/core/world.hpp"
#include "game/battle/AimTips.hpp"
#include "game/battle/PlayerHPD.hpp"
#include "game/gear/GearItem.hpp"
#include "game/gear/HelmetController.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/state/SingleGameController_1.hpp"
#include "game/weapons/PlayerAimingShuriken.hpp"
#include "game/weapons/PlayerAimingSpear.hpp"

namespace game {
namespace {
constexpr int kBareHead = 0;
constexpr int kLongSightBow = 7;
constexpr int kLongSightHelmet = 32, kShortSightHelmet = 33;
constexpr int kLongSightPoints = 8, kShortSightPoints = 4, kRedLinePoints = 8;
constexpr int kGoldHelmet = 16;
constexpr int kGoldBonusPerKill = 1;
constexpr int kSturdyHelmets[] = {10, 20, 21, 22};
constexpr float kSturdyHealth = 2.0f;

bool IsSturdy(int helmet) {
  for (int id : kSturdyHelmets) {
    if (id == helmet) return true;
  }
  return false;
}

bool IsSightHelmet(int helmet) { return helmet == kLongSightHelmet || helmet == kShortSightHelmet; }

// A number without a picture in the list leaves the renderer's present picture in place.
void Show(const engine::Ref<engine::SpriteRenderer>& renderer, const PlayerEquipment::Sprites& list, int id) {
  if (!renderer) return;
  if (const auto* sprite = GearEntry(list, id)) renderer->sprite = *sprite;
}
}  // namespace

void PlayerEquipment::Awake() {
  instance = this;
  LoadHelmet();
}

// The number is recorded before the lookup, so Init does not search again for a helmet that has no
// template. The old template is dropped first, so a failed lookup does not leave the previous
// helmet behind.
void PlayerEquipment::LoadHelmet() {
  loaded_helmet_ = PlayerInventory::current_helmet_id;
  player_helmet = nullptr;
  if (loaded_helmet_ == kBareHead) return;
  if (const engine::ObjectTemplate* helmet = GearTemplate(world().resources(), "Prefabs/Helmets/Helmet_", loaded_helmet_)) {
    player_helmet = *helmet;
  }
}

void PlayerEquipment::Init() {
  // A battle opened straight away reads the saved gear on its first frame, after this woke.
  if (loaded_helmet_ != PlayerInventory::current_helmet_id) LoadHelmet();
  if (PlayerInventory::current_helmet_id != kBareHead) PutHatOnHead();
  SpawnBow();
  SpawnSpear();
  SpawnShuriken();
  SpawnAxe();
  AddEquipmentBonus();
}

// The reference is cleared before the checks: whichever of them stops the method, worn_helmet
// answers null and the bonuses treat the head as bare.
void PlayerEquipment::PutHatOnHead() {
  helmet_ = nullptr;
  if (!player_helmet || !player_head) return;
  // Made under the head, the copy keeps the template's own position as its place on the head: a
  // template is a builder, so that position is known only once a copy exists.
  engine::GameObject* hat = world().Instantiate(player_helmet, &player_head->transform());
  if (!hat) return;
  player_helmet_coords = hat->transform().localPosition().xy();
  hat->transform().SetLocalRotation(0);
  auto* helmet = hat->GetComponent<HelmetController>();
  if (!helmet) return;
  helmet->is_on_player = true;
  helmet_ = helmet;
  if (player_hp) player_hp->helmet = helmet;
}

// A number outside the list is recorded as 0: with 11 pictures, 10 stays 10, while 11 and -1 both
// give 0.
void PlayerEquipment::SpawnBow() {
  const int id = PlayerInventory::current_bow_id;
  bow_ = id >= 0 && static_cast<std::size_t>(id) < bows.size() ? id : 0;
  Show(player_bow_spr_rnd, bows, id);
}

void PlayerEquipment::SpawnSpear() {
  const int id = PlayerInventory::current_spear_id;
  if (player_aiming_spear) Load(player_aiming_spear->spear_bullet, "Prefabs/Spears/spear_", id);
  Show(player_spear_spr_rnd, spears, id);
  Show(player_spears_blade_spr_rnd, spears_blade, id);
}

void PlayerEquipment::SpawnShuriken() {
  const int id = PlayerInventory::current_shuriken_id;
  if (player_aiming_shuriken) Load(player_aiming_shuriken->shuriken_bullet, "Prefabs/Shurikens/shuriken_", id);
  Show(player_shuriken_spr_rnd, shurikens, id);
}

// The axe's thrown template sits in the shuriken's aiming component. Handle and head are two
// pictures chosen by one number, so their lists must keep the same order.
void PlayerEquipment::SpawnAxe() {
  const int id = PlayerInventory::current_axe_id;
  if (player_aiming_shuriken) Load(player_aiming_shuriken->axe_bullet, "Prefabs/Axes/axe_", id);
  Show(player_axe_spr_rnd, axes, id);
  Show(player_axe_head_spr_rnd, axes_head, id);
}

void PlayerEquipment::Load(engine::ObjectTemplate& bullet, std::string_view prefix, int id) {
  if (const engine::ObjectTemplate* item = GearTemplate(world().resources(), prefix, id)) bullet = *item;
}

// Applied once per dressing: the health bonus adds to the health it finds.
void PlayerEquipment::AddEquipmentBonus() {
  // The helmet counts by what is on the head: with number 16 equipped but no live copy worn, this
  // is 0 and no gold bonus follows.
  const int helmet = worn_helmet() ? PlayerInventory::current_helmet_id : kBareHead;
  const int bow = PlayerInventory::current_bow_id;
  if (SingleGameController_1* level = SingleGameController_1::instance.get()) {
    level->is_helmet_on_player = helmet != kBareHead;
    if (helmet == kGoldHelmet) {
      level->use_helmet_with_gold_bonus = true;
      level->gold_bonus_count = kGoldBonusPerKill;
    }
    if (IsSturdy(helmet) && player_hp) player_hp->AddHealth(kSturdyHealth);
  }
  AimTips* tips = AimTips::instance.get();
  if (!tips) return;
  // Earlier sight is cleared before new sight is granted. Bow 7 with helmet 33 asks for 8 points,
  // then 4, then for red lines and 8 again; bow 7 alone asks for 8 once.
  tips->BonusTrajectory_Dectivate();
  if (bow == kLongSightBow) tips->BonusTrajectory_Activate(kLongSightPoints);
  if (helmet == kShortSightHelmet) {
    tips->BonusTrajectory_Activate(kShortSightPoints);
  } else if (helmet == kLongSightHelmet) {
    tips->BonusTrajectory_Activate(kLongSightPoints);
  }
  // Red lines are only switched on here: a dressing never takes them from a helmet still worn.
  if (bow == kLongSightBow && IsSightHelmet(helmet)) {
    tips->ActivateRedLines();
    tips->BonusTrajectory_Activate(kRedLinePoints);
  }
}

// The helmet is lost for this battle only; the equipped number stays.
void PlayerEquipment::RemoveHelmet() {
  // Read before the reference is cleared below, since afterwards nothing tells whether a sight
  // helmet was on.
  const bool had_sight = helmet_ && IsSightHelmet(PlayerInventory::current_helmet_id);
  helmet_ = nullptr;
  if (SingleGameController_1* level = SingleGameController_1::instance.get()) {
    level->is_helmet_on_player = false;
    level->use_helmet_with_gold_bonus = false;
    level->gold_bonus_count = 0;
  }
  AimTips* tips = AimTips::instance.get();
  if (!had_sight || !tips) return;
  tips->BonusTrajectory_Dectivate();
  tips->DeactivateRedLines();
  // The reset above does not tell bow from helmet, so bow 7 has to ask for its own 8 points again.
  if (PlayerInventory::current_bow_id == kLongSightBow) tips->BonusTrajectory_Activate(kLongSightPoints);
}

// A dead helmet counts as not worn although the reference may still point to it; Dressed compares
// the reference itself and so still recognises it.
HelmetController* PlayerEquipment::worn_helmet() const {
  HelmetController* helmet = helmet_.get();
  return helmet && !helmet->isDead ? helmet : nullptr;
}

}  // namespace game
