#include "content/scenes/level1_scene.hpp"

#include "content/scenes/battle_services.hpp"
#include "content/scenes/battlefield.hpp"
#include "content/scenes/shell_objects.hpp"
#include "content/templates/arrow_templates.hpp"
#include "content/templates/enemy_waves.hpp"
#include "content/templates/player_archer.hpp"
#include "content/templates/player_health.hpp"
#include "game/state/SingleGameController_1.hpp"

namespace content {

void BuildLevel1(engine::World& world) {
  AddBattleCamera(world);
  AddScenery(world);
  AddGround(world);
  AddBoundaries(world);
  AddBackgroundMusic(world);
  AddInventoryLoader(world);
  AddShellServices(world);
  BattleServices services = AddBattleServices(world);

  engine::GameObject& player = BuildPlayerArcher(world, {ArrowTemplates(), PowerArrowTemplates()});
  LinkPlayer(services, player);
  AddPlayerHealth(player);

  auto& controller = world.CreateObject("SingleGameController").AddComponent<game::SingleGameController_1>();
  controller.player = &player;
  controller.Canvas = services.canvas;
  AddEnemyWaves(world);
}

}  // namespace content
