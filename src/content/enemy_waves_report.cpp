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

bool CarriesShield(engine::GameObject& enemy) {
  return enemy.GetComponentInChildren<game::E_EnergyShield>(true) || enemy.GetComponentInChildren<game::Shield>(true);
}

// An energy shield is up while it stops arrows; a wooden or metal one while the enemy holds it.
bool ShieldIsUp(engine::GameObject& enemy) {
  if (const auto* energy = enemy.GetComponentInChildren<game::E_EnergyShield>(true)) return energy->is_active;
  return enemy.GetComponentInChildren<game::Shield>() != nullptr;
}
}  // namespace

void AddEnemyWavesReport(engine::World& world, nlohmann::json& battle) {
  if (const auto* spawner = world.FindObjectOfType<game::EnemySpawner>()) {
    battle["spawned_enemy_count"] = spawner->spawned_enemy_count;
    nlohmann::json by_kind = nlohmann::json::object();
    for (size_t kind = 0; kind < kKindNames.size(); ++kind) by_kind[kKindNames[kind]] = spawner->spawned_by_kind[kind];
    battle["spawned_by_kind"] = by_kind;
  }
  int alive = 0;
  nlohmann::json enemies = nlohmann::json::array();
  for (const auto* hp : world.FindObjectsOfType<game::E_hp>()) {
    if (hp->gameObject().isDestroying()) continue;
    alive += hp->isDead ? 0 : 1;
    const engine::Vec3 at = hp->transform().position();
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
