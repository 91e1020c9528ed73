#include "content/enemy_waves_report.hpp"

#include "game/battle/E_hp.hpp"
#include "game/battle/PlayerHPD.hpp"
#include "game/enemies/EnemySpawner.hpp"

namespace content {

void AddEnemyWavesReport(engine::World& world, nlohmann::json& battle) {
  if (const auto* spawner = world.FindObjectOfType<game::EnemySpawner>()) {
    battle["spawned_enemy_count"] = spawner->spawned_enemy_count;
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
                       {"isDead", hp->isDead}});
  }
  battle["enemies_alive"] = alive;
  battle["enemies"] = enemies;
  if (const auto* player = world.FindObjectOfType<game::PlayerHPD>()) {
    battle["player_hp"] = player->hp;
    battle["player_max_hp"] = player->max_hp;
  }
}

}  // namespace content
