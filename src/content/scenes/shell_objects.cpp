/*
 * Small builders create the standing objects of a scene, and AddShellScene and AddFightScene
 * combine them. The two differ in their surroundings: a landscape for the shell, a battlefield for
 * a fight. Each call makes new objects; which copy stays across scene loads is left to the
 * components.
 */
#include "content/scenes/shell_objects.hpp"

#include "content/art/landscape_art.hpp"
#include "content/audio/game_sounds.hpp"
#include "content/scenes/battlefield.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/scene/sprite_renderer.hpp"
#include "game/gear/LoadInventory.hpp"
#include "game/shell/Background.hpp"
#include "game/shell/BackgroundMusic.hpp"
#include "game/shell/Kesto_ScenesLoader.hpp"
#include "game/shell/Start_Admob.hpp"
#include "game/shell/init.hpp"

namespace content {

void AddBackgroundMusic(engine::World& world) {
  auto& music = world.CreateObject("BackgroundMusic").AddComponent<game::BackgroundMusic>();
  music.bg_audio_source = world.System<engine::AudioSystem>().Clip(kBackgroundMusic);
}

void AddInventoryLoader(engine::World& world) {
  world.CreateObject("LoadInventory").AddComponent<game::LoadInventory>();
}

void AddBackground(engine::World& world) {
  engine::GameObject& object = world.CreateObject("Background");
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.sortingLayerName = "Sky";
  renderer.sortingOrder = 1;  // over the plain sky
  auto& background = object.AddComponent<game::Background>();
  // The component gets both the renderer and the whole list of pictures, because no sprite is
  // chosen here.
  background.sprite_renderer = &renderer;
  background.background_sprites = art::BackgroundPictures();
}

// Each service sits on its own object, so a duplicate that removes its object leaves the other
// services alone.
void AddShellServices(engine::World& world) {
  world.CreateObject("Kesto_ScenesLoader").AddComponent<game::Kesto_ScenesLoader>();
  world.CreateObject("Start_Admob").AddComponent<game::Start_Admob>();
  world.CreateObject("init").AddComponent<game::init>();
}

void AddLandscape(engine::World& world) {
  AddBattleCamera(world);
  AddScenery(world);
  AddGround(world);
}

void AddShellScene(engine::World& world) {
  AddInventoryLoader(world);
  AddLandscape(world);
  AddBackgroundMusic(world);
  AddShellServices(world);
}

// AddLandscape is not called here, so the camera and ground of a fight have to come from
// AddBattlefield.
void AddFightScene(engine::World& world) {
  AddBattlefield(world);
  AddBackgroundMusic(world);
  AddInventoryLoader(world);
  AddShellServices(world);
}

}  // namespace content
