/*
 * Builds three sections of the run report as JSON: the statistics counters, the state of the
 * battle and the explosion counts. BattleReport starts from one empty object, copies the level
 * controller's flags when there is a controller, gathers the projectiles through a shared
 * collector, then passes the same object to four helpers that add their own keys. The other two
 * functions read static members and ignore the world argument, which they take so that they fit
 * the same section table. Nothing here changes the game.
 */
#include "content/battle_report.hpp"

#include "content/enemy_waves_report.hpp"
#include "content/equipment_report.hpp"
#include "content/skill_report.hpp"

#include "game/battle/ArrowControllerD.hpp"
#include "game/enemies/FireballController.hpp"
#include "game/weapons/AxeController.hpp"
#include "game/weapons/ShurikenController.hpp"
#include "game/gear/Player_statistics.hpp"
#include "game/level/BonusBoxSpawner.hpp"
#include "game/state/SingleGameController_1.hpp"
#include "game/weapons/Explosion.hpp"

namespace content {
namespace {
// Every projectile of the battle, whatever flies it. Its kind is the name of the template it was
// made from: "arrow_0" to "arrow_6" (the arrow kinds), "power_arrow_1" to "power_arrow_6",
// "enemy_arrow", "spear", "shuriken", "axe".
struct Projectiles {
  // An entry in the list always goes with one step of one of these counters, so flying plus stuck
  // equals the length of the list. Code that adds entries by hand, as the fireball loop in
  // BattleReport does, has to keep that balance.
  int flying = 0, stuck = 0;
  nlohmann::json list = nlohmann::json::array();

  // Works for a component type that offers gameObject() and an isStack flag; the types need no
  // common base for it. Repeated calls add to the same totals and list.
  template <class Projectile>
  void Add(engine::World& world) {
    for (const auto* projectile : world.FindObjectsOfType<Projectile>()) {
      const engine::GameObject& object = projectile->gameObject();
      // Skipped before the counting, so an object on its way out shows up in neither the totals
      // nor the list.
      if (object.isDestroying()) continue;
      (projectile->isStack ? stuck : flying) += 1;
      const engine::Vec3 at = object.transform().position();
      // This is the direct parent, not the root of the hierarchy. A projectile with no parent gets
      // an empty held_by instead of a missing key.
      const engine::Transform* holder = object.transform().parent();
      // The inner pairs start with a string, so the JSON library reads the outer braces as one
      // object and not as an array of arrays.
      list.push_back({{"kind", object.name},
                      {"tag", object.tag},
                      {"x", at.x},
                      {"y", at.y},
                      {"stuck", projectile->isStack},
                      {"held_by", holder ? holder->gameObject().name : ""}});
    }
  }
};

// The bonus boxes sent so far and the ones in the sky now.
void AddBonusBoxReport(engine::World& world, nlohmann::json& battle) {
  const auto* spawner = world.FindObjectOfType<game::BonusBoxSpawner>();
  nlohmann::json boxes = nlohmann::json::array();
  if (spawner) {
    for (const engine::GameObject* box : spawner->Boxes()) {
      const engine::Vec3 at = box->transform().position();
      boxes.push_back({{"x", at.x}, {"y", at.y}});
    }
  }
  // Without a spawner both keys are still written, as 0 and an empty array, so a reader need not
  // test for them.
  battle["bonus_boxes_shown"] = spawner ? spawner->shown() : 0;
  battle["bonus_boxes"] = boxes;
}
}  // namespace

nlohmann::json StatisticsReport(engine::World&) {
  using game::Player_statistics;
  return {{"total_headshots_count", Player_statistics::total_headshots_count},
          {"total_headshots_combo", Player_statistics::total_headshots_combo},
          {"total_apples_count", Player_statistics::total_apples_count},
          {"total_arrows_count", Player_statistics::total_arrows_count},
          {"total_number_of_hits", Player_statistics::total_number_of_hits},
          {"total_accuracy", Player_statistics::total_accuracy},
          {"total_kills", Player_statistics::total_kills},
          {"total_deaths", Player_statistics::total_deaths},
          {"total_money_earned", Player_statistics::total_money_earned},
          {"best_score", Player_statistics::best_score},
          {"headshots_count", Player_statistics::headshots_count},
          {"headshots_in_row", Player_statistics::headshots_in_row},
          {"apples_count", Player_statistics::apples_count},
          {"number_of_hits", Player_statistics::number_of_hits},
          {"arrows_count", Player_statistics::arrows_count},
          {"kills_count", Player_statistics::kills_count}};
}

nlohmann::json BattleReport(engine::World& world) {
  nlohmann::json battle = nlohmann::json::object();
  // With no level controller these six keys are left out rather than set to false, while the
  // projectile keys below are written either way.
  if (const auto* level = game::SingleGameController_1::instance.get()) {
    battle["isPlayerDead"] = level->isPlayerDead;
    battle["isGameOver"] = level->isGameOver;
    battle["is_helmet_on_player"] = level->is_helmet_on_player;
    battle["use_helmet_with_gold_bonus"] = level->use_helmet_with_gold_bonus;
    battle["gold_bonus_count"] = level->gold_bonus_count;
    battle["firs_enemy_was_killed"] = level->firs_enemy_was_killed;
  }
  Projectiles projectiles;
  projectiles.Add<game::ArrowControllerD>(world);
  projectiles.Add<game::ShurikenController>(world);
  projectiles.Add<game::AxeController>(world);
  // Fireballs fly until they go off; they never stick.
  for (const auto* ball : world.FindObjectsOfType<game::FireballController>()) {
    // A fireball that has gone off is left out even while its object still exists.
    if (ball->gameObject().isDestroying() || ball->hasGoneOff()) continue;
    projectiles.flying += 1;
    const engine::Vec3 at = ball->transform().position();
    projectiles.list.push_back({{"kind", "fireball"},
                                {"tag", ball->gameObject().tag},
                                {"x", at.x},
                                {"y", at.y},
                                {"stuck", false},
                                {"held_by", ""}});
  }
  // The totals are copied out only here because the fireball loop above still adds to them.
  battle["projectiles_in_flight"] = projectiles.flying;
  battle["projectiles_stuck"] = projectiles.stuck;
  battle["projectiles"] = projectiles.list;
  AddEnemyWavesReport(world, battle);
  AddBonusBoxReport(world, battle);
  AddEquipmentReport(world, battle);
  AddSkillReport(world, battle);
  return battle;
}

nlohmann::json ExplosionsReport(engine::World&) {
  using game::Explosion;
  nlohmann::json counts = nlohmann::json::object();
  // Relies on the kinds being numbered from 0 to kKindCount - 1 without gaps. A kind with a count
  // of 0 still gets its key.
  for (int k = 0; k < Explosion::kKindCount; ++k) {
    const auto kind = static_cast<Explosion::Kind>(k);
    counts[std::string(Explosion::KindName(kind))] = Explosion::Count(kind);
  }
  return counts;
}

}  // namespace content
