/*
 * Sets a battle scene up for its enemies without making one of them. It copies the status tuning
 * into the player's weapon, lays a trigger box far below the ground, and creates the spawner,
 * which receives the player's health, the camera's aspect and a recipe for each kind of enemy. The
 * weapon and the health are looked up in the world, so the player has to be there first.
 */
#include "content/templates/enemy_waves.hpp"

#include "content/templates/enemy_archer.hpp"
#include "content/templates/enemy_spearman.hpp"
#include "content/templates/mage.hpp"
#include "content/templates/enemy_swordsman.hpp"
#include "content/tuning/battle_tuning.hpp"
#include "content/tuning/enemy_tuning.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/scene/camera.hpp"
#include "game/battle/PlayerHPD.hpp"
#include "game/enemies/EnemySpawner.hpp"
#include "game/gear/CurrentWeapon.hpp"

namespace content {
namespace {
// Under the ground, above the play area's bottom boundary: only what falls out of the world.
constexpr engine::Vec2 kRemovalZoneAt{0, tuning::kFeetY - 14.0f};
// Four units high around its centre, the zone spans 12 to 16 units below the feet, and 60 units to
// either side.
constexpr engine::Vec2 kRemovalZoneSize{120, 4};

void SetStatusTuning(game::CurrentWeapon& weapon) {
  weapon.fire_damage_per_second = tuning::kFireDamagePerSecond;
  weapon.fire_damage_duration = tuning::kFireDamageDuration;
  weapon.freezing_duration = tuning::kFreezingDuration;
  weapon.poison_damage_per_second = tuning::kPoisonDamagePerSecond;
  weapon.poison_damage_duration = tuning::kPoisonDamageDuration;
}
}  // namespace

void AddEnemyWaves(engine::World& world, int already_spawned) {
  // With no weapon in the world the tuning is skipped and the rest still runs.
  if (auto* weapon = world.FindObjectOfType<game::CurrentWeapon>()) SetStatusTuning(*weapon);

  engine::GameObject& zone = world.CreateObject("EnemyDestroyer");
  zone.transform().SetPosition({kRemovalZoneAt, 0});
  auto& box = zone.AddComponent<engine::BoxCollider2D>();
  box.SetSize(kRemovalZoneSize);
  box.SetTrigger(true);

  const EnemyArcherTemplates archers = BuildEnemyArcherTemplates();
  auto& spawner = world.CreateObject("EnemySpawner").AddComponent<game::EnemySpawner>();
  // Unlike the weapon above, the result is stored unchecked, so this line depends most on the
  // player being built already.
  spawner.player_hp = world.FindObjectOfType<game::PlayerHPD>();
  spawner.already_spawned = already_spawned;
  // Read once; without a main camera the spawner keeps its own default.
  if (const engine::Camera* camera = engine::Camera::Main(world)) spawner.screen_aspect = camera->aspect();
  // The template sets are locals, so the spawner takes copies of their members.
  spawner.archer = archers.archer;
  spawner.archer_with_apple = archers.archer_with_apple;
  spawner.archer_with_helmet = archers.archer_with_helmet;
  spawner.archer_with_helmet_2 = archers.archer_with_helmet_2;
  spawner.archer_with_helmet_3 = archers.archer_with_helmet_3;
  const EnemySpearmanTemplates spearmen = BuildEnemySpearmanTemplates();
  spawner.spearman = spearmen.spearman;
  spawner.spearman_with_helmet = spearmen.spearman_with_helmet;
  const EnemySwordsmanTemplates swordsmen = BuildEnemySwordsmanTemplates();
  spawner.swordsman = swordsmen.swordsman;
  spawner.swordsman_with_shield = swordsmen.swordsman_with_shield;
  spawner.swordsman_with_shield_in_helmet = swordsmen.swordsman_with_shield_in_helmet;
  spawner.swordsman_with_metal_shield = swordsmen.swordsman_with_metal_shield;
  const MageTemplates mages = BuildMageTemplates();
  spawner.mage = mages.mage;
  spawner.mage_wist_shield = mages.mage_wist_shield;
  spawner.mage_teleport = mages.mage_teleport;
  spawner.mage_two_fireballs = mages.mage_two_fireballs;
  spawner.ice_mage = mages.ice_mage;
}

}  // namespace content
