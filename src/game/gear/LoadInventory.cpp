#include "game/gear/LoadInventory.hpp"

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/services/services.hpp"
#include "engine/storage/player_prefs.hpp"
#include "game/battle/FloatingTextController.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/gear/Player_statistics.hpp"

namespace game {
namespace {
using engine::PlayerPrefs;

constexpr int kWeaponSlots = 3;
constexpr int kArrowKinds = 7;
constexpr int kHelmets = 36, kBows = 11, kSpears = 14, kShurikens = 10, kAxes = 5;
constexpr int kSkills = 6;
constexpr int kLoadInventoryNoSkill = -1;
constexpr int kSecondWeapons = 4;  // none, spear, shuriken, axe

std::string Key(const char* prefix, int n) { return prefix + std::to_string(n); }

// A stored value outside [low, high] is replaced by `fallback`, in memory and in the save, so a
// damaged save never indexes past a list.
int32_t ReadChecked(const std::string& key, int32_t low, int32_t high, int32_t fallback) {
  const int32_t value = PlayerPrefs::GetInt(key);
  if (value >= low && value <= high) return value;
  PlayerPrefs::SetInt(key, fallback);
  return fallback;
}

// "Owned" is the value 1; anything else reads as not owned.
std::vector<int32_t> ReadOwned(const char* prefix, int count) {
  std::vector<int32_t> owned;
  owned.reserve(count);
  for (int n = 0; n < count; ++n) owned.push_back(PlayerPrefs::GetInt(Key(prefix, n)) == 1 ? 1 : 0);
  return owned;
}

// Item 0 is always owned; the equipped item must be one of the list.
void ReadGear(const char* current_key, const char* prefix, int count, int32_t& current,
              std::vector<int32_t>& owned) {
  current = ReadChecked(current_key, 0, count - 1, 0);
  PlayerPrefs::SetInt(Key(prefix, 0), 1);
  owned = ReadOwned(prefix, count);
}
}  // namespace

void LoadInventory::Start() {
  if (loaded_) return;
  loaded_ = true;
  world().System<engine::Services>().device().SetKeepScreenOn(true);
  LoadPlayerGoods();
  Player_statistics::Initialize();
  FloatingTextController::Initialize(world());
}

void LoadInventory::LoadPlayerGoods() {
  using I = PlayerInventory;
  I::money_count = ReadChecked("money_count", 0, INT32_MAX, 0);
  // Slot 0 is the bow's own and stock 0 the unlimited arrow's: both are 0 whatever is stored.
  I::weapon_slots.assign(kWeaponSlots, 0);
  for (int n = 1; n < kWeaponSlots; ++n) I::weapon_slots[n] = ReadChecked(Key("weapon_slots_", n), 0, kArrowKinds - 1, 0);
  I::weapon_counts.assign(kArrowKinds, 0);
  for (int n = 1; n < kArrowKinds; ++n) I::weapon_counts[n] = ReadChecked(Key("weapon_count_", n), 0, INT32_MAX, 0);
  ReadGear("current_helmet_id", "helmet_", kHelmets, I::current_helmet_id, I::helmets);
  ReadGear("current_bow_id", "bow_", kBows, I::current_bow_id, I::bows);
  ReadGear("current_spear_id", "spear_", kSpears, I::current_spear_id, I::spears);
  ReadGear("current_shuriken_id", "shuriken_", kShurikens, I::current_shuriken_id, I::shurikens);
  ReadGear("current_axe_id", "axe_", kAxes, I::current_axe_id, I::axes);
  I::player_second_weapon = ReadChecked("player_second_weapon", 0, kSecondWeapons - 1, 0);
  if (!PlayerPrefs::HasKey("current_protective_skill")) PlayerPrefs::SetInt("current_protective_skill", kLoadInventoryNoSkill);
  I::current_protective_skill = ReadChecked("current_protective_skill", kLoadInventoryNoSkill, kSkills - 1, kLoadInventoryNoSkill);
  I::protective_skills = ReadOwned("protective_skill_", kSkills);
}

}  // namespace game
