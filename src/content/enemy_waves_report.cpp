/*
 * Writes the enemies' share of the battle section into a JSON object owned by the caller.
 * AddEnemyWavesReport takes the spawn counts from the spawner, then walks every E_hp for the list
 * of enemies and finally adds the player's health. The shield helpers answer two separate
 * questions for each enemy: whether it carries a shield, and whether that shield is up.
 */
#include "content/enemy_waves_report.hpp"

#include <array>

#include "game/battle/E_hp.hpp"
#include "game/battle/PlayerHPD.hpp"
#include "game/enemies/E_EnergyShield.hpp"
#include "game/enemies/EnemySpawner.hpp"
#include "game/enemies/Shield.hpp"

namespace content {
namespace {
// By E_hp::types_of_enemies.
constexpr std::array<const char*, 4> kKindNames = {"archer", "swordsman", "mage", "spearman"};

// The wooden or metal shield the enemy holds, found by its tag (a metal one has no Shield
// component); null once it was dropped.
engine::GameObject* HeldShield(engine::GameObject& object) {
  // Depth-first search: a child is tested before its own descendants, and the first match wins.
  // The object passed in is not tested itself.
  for (engine::Transform* child : object.transform().children()) {
    engine::GameObject& node = child->gameObject();
    if (node.CompareTag("shield") || node.CompareTag("shield_indestructible")) return &node;
    if (engine::GameObject* found = HeldShield(node)) return found;
  }
  return nullptr;
}

bool CarriesShield(engine::GameObject& enemy) {
  return enemy.GetComponentInChildren<game::E_EnergyShield>(true) || HeldShield(enemy);
}

// An energy shield is up while it stops arrows; a wooden or metal one while the enemy holds it
// whole.
bool ShieldIsUp(engine::GameObject& enemy) {
  // The energy shield is asked first and settles the answer alone, even if the enemy also holds a
  // tagged shield.
  if (const auto* energy = enemy.GetComponentInChildren<game::E_EnergyShield>(true)) return energy->is_active;
  engine::GameObject* shield = HeldShield(enemy);
  if (!shield || !shield->activeInHierarchy()) return false;
  const auto* wooden = shield->GetComponent<game::Shield>();
  // Having no Shield component means the metal kind, which cannot be broken and so counts as up; a
  // wooden one must also be whole.
  return !wooden || !wooden->isBroken();
}
}  // namespace

void AddEnemyWavesReport(engine::World& world, nlohmann::json& battle) {
  if (const auto* spawner = world.FindObjectOfType<game::EnemySpawner>()) {
    battle["spawned_enemy_count"] = spawner->spawned_enemy_count;
    nlohmann::json by_kind = nlohmann::json::object();
    // The index is the enemy type, so kKindNames and spawned_by_kind must keep the same order and
    // cover the same four kinds.
    for (size_t kind = 0; kind < kKindNames.size(); ++kind) by_kind[kKindNames[kind]] = spawner->spawned_by_kind[kind];
    battle["spawned_by_kind"] = by_kind;
  }
  int alive = 0;
  nlohmann::json enemies = nlohmann::json::array();
  for (const auto* hp : world.FindObjectsOfType<game::E_hp>()) {
    if (hp->gameObject().isDestroying()) continue;
    // The dead stay in the list while their objects exist. With three enemies of which one is
    // dead, enemies_alive is 2 and `enemies` has three entries.
    alive += hp->isDead ? 0 : 1;
    const engine::Vec3 at = hp->transform().position();
    // The kind's name is looked up by enemy_type without a range check, so a new enemy type needs
    // its name in kKindNames first.
    enemies.push_back({{"name", hp->gameObject().name},
                       {"x", at.x},
                       {"y", at.y},
                       {"hp", hp->hp},
                       {"state", static_cast<int>(hp->current_state)},
                       {"isDead", hp->isDead},
                       {"kind", kKindNames[static_cast<size_t>(hp->enemy_type)]},
                       {"with_shield", CarriesShield(hp->gameObject())},
                       {"shield_up", ShieldIsUp(hp->gameObject())}});
  }
  battle["enemies_alive"] = alive;
  battle["enemies"] = enemies;
  if (const auto* player = world.FindObjectOfType<game::PlayerHPD>()) {
    battle["player_hp"] = player->hp;
    battle["player_max_hp"] = player->max_hp;
  }
}

}  // namespace content
