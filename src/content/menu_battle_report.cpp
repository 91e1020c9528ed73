/*
 * Describes the battle shown behind the menu: its archers, the kill and spawn counts, the number
 * of projectiles and the weapon in the player's hand. The ME_Spawner instance decides whether
 * there is such a battle, and without it the section stays empty.
 */
#include "content/menu_battle_report.hpp"

#include "content/weapons_report.hpp"
#include "game/battle/ArrowControllerD.hpp"
#include "game/menu_battle/ME_Aiming.hpp"
#include "game/menu_battle/ME_Arrow.hpp"
#include "game/menu_battle/ME_HP.hpp"
#include "game/menu_battle/ME_Spawner.hpp"
#include "game/menu_battle/PlayerWeaponController_0.hpp"
#include "game/weapons/AxeController.hpp"
#include "game/weapons/ShurikenController.hpp"

namespace content {

nlohmann::json MenuBattleReport(engine::World& world) {
  nlohmann::json section = nlohmann::json::object();
  const game::ME_Spawner* spawner = game::ME_Spawner::instance.get();
  if (!spawner) return section;
  nlohmann::json archers = nlohmann::json::array();
  for (const game::ME_HP* hp : world.FindObjectsOfType<game::ME_HP>()) {
    // An archer with no aiming component is reported as standing on the right.
    const bool left = hp->enemy_aiming && hp->enemy_aiming->is_left_enemy;
    archers.push_back({{"side", left ? "left" : "right"}, {"hp", hp->hp}, {"isDead", hp->isDead}});
  }
  section["archers"] = archers;
  section["kills"] = spawner->kills_count;
  section["spawned"] = spawner->spawned_count;
  // The sizes of four searches are added up, so flying and stuck projectiles count alike. A new
  // projectile type in this battle needs its own term.
  section["projectiles"] = world.FindObjectsOfType<game::ME_Arrow>().size() +
                           world.FindObjectsOfType<game::ArrowControllerD>().size() +
                           world.FindObjectsOfType<game::ShurikenController>().size() +
                           world.FindObjectsOfType<game::AxeController>().size();
  // The `in_hand` key appears only while the player's weapon controller exists.
  if (const auto* player = world.FindObjectOfType<game::PlayerWeaponController_0>()) {
    section["in_hand"] = WeaponName(player->current_weapon_type);
  }
  return section;
}

}  // namespace content
