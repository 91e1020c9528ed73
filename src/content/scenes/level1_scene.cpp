/*
 * Builds the single-player battle by creating its services, interface, equipment, archer, enemies
 * and skills in the order they depend on one another. One template makes the first archer and is
 * then given to the continue, so a revived archer gets the same links, health and shields as the
 * first.
 */
#include "content/scenes/level1_scene.hpp"

#include "content/scenes/battle_equipment.hpp"
#include "content/scenes/battle_interface.hpp"
#include "content/scenes/battle_services.hpp"
#include "content/scenes/shell_objects.hpp"
#include "content/scenes/skill_panel.hpp"
#include "content/templates/arrow_templates.hpp"
#include "content/templates/bonus_box.hpp"
#include "content/templates/effect_templates.hpp"
#include "content/templates/enemy_waves.hpp"
#include "content/templates/player_archer.hpp"
#include "content/templates/player_health.hpp"
#include "content/templates/skill_shields.hpp"
#include "game/enemies/EnemySpawner.hpp"
#include "game/state/SingleGameController_1.hpp"

namespace content {
namespace {
// The complete player: the archer, its link to the battle's weapon slots, its health, and its
// link to the equipment that dresses it. The continue builds a fresh one from the same template.
engine::ObjectTemplate PlayerTemplate(const BattleServices& services, engine::Ref<game::PlayerEquipment> equipment) {
  // Captures by value because the continue keeps the template after BuildLevel1 and its local
  // services are gone.
  return [services, equipment](engine::World& world) -> engine::GameObject& {
    engine::GameObject& player = BuildPlayerArcher(world, {ArrowTemplates(), PowerArrowTemplates()});
    LinkPlayer(services, player);
    AddPlayerHealth(player);
    // Without the equipment the archer is still built, just not linked to it.
    if (equipment) LinkEquipment(*equipment, player);
    AddSkillShields(player);
    return player;
  };
}
}  // namespace

void BuildLevel1(engine::World& world, int already_spawned) {
  AddFightScene(world);
  auto& controller = world.CreateObject("SingleGameController").AddComponent<game::SingleGameController_1>();
  BattleServices services = AddBattleServices(world);
  controller.Canvas = services.canvas;
  game::ContinueButton& proceed = AddBattleInterface(world, services, controller);

  game::PlayerEquipment& equipment = AddPlayerEquipment(world);
  const engine::ObjectTemplate player_template = PlayerTemplate(services, &equipment);
  // Comes after the services and the equipment, which the template links to the archer.
  engine::GameObject& player = player_template(world);
  controller.player = &player;
  AddEnemyWaves(world, already_spawned);
  AddBonusBoxes(world);

  proceed.player = &player;
  proceed.player_instace = player_template;
  // The search finds just what exists already, so it has to follow AddEnemyWaves.
  proceed.enemy_spawner = world.FindObjectOfType<game::EnemySpawner>();
  proceed.spawn_particles = RespawnTemplate();
  proceed.player_equipment = &equipment;

  game::PlayerSkills& skills = AddSkillPanel(world, controller);
  // The shields belong to this archer, so the continue also gets the skills to deal with a new
  // one.
  skills.TakeShieldsOf(player);
  proceed.player_skills = &skills;
}

}  // namespace content
