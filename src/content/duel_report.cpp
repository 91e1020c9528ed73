/*
 * Describes a two-player duel as JSON, taking hearts, deaths and the result from the spawner and
 * life and position from each player's current object. With no spawner in the world the section is
 * an empty object.
 */
#include "content/duel_report.hpp"

#include "game/battle/PlayerHPD.hpp"
#include "game/duel/PlayerSpawner_TwoPlayers.hpp"

namespace content {

nlohmann::json DuelReport(engine::World& world) {
  nlohmann::json duel = nlohmann::json::object();
  const auto* spawner = world.FindObjectOfType<game::PlayerSpawner_TwoPlayers>();
  if (!spawner) return duel;
  nlohmann::json players = nlohmann::json::array();
  for (int number : {1, 2}) {
    const engine::GameObject* player = (number == 1 ? spawner->player_1_instance : spawner->player_2_instance).get();
    // The player object may be missing; health is then null and `alive` comes out false, while
    // hearts and deaths are still known to the spawner.
    const auto* health = player ? player->GetComponent<game::PlayerHPD>() : nullptr;
    nlohmann::json entry{{"hearts", spawner->Hearts(number)},
                         {"deaths", spawner->Deaths(number)},
                         {"alive", health && !health->isDead}};
    // Without an object there is no place to report, so x and y are left out rather than set to 0.
    if (player) {
      const engine::Vec3 at = player->transform().position();
      entry["x"] = at.x;
      entry["y"] = at.y;
    }
    players.push_back(entry);
  }
  duel["players"] = players;
  duel["result"] = spawner->Result();
  return duel;
}

}  // namespace content
