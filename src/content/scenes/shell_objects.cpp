#include "content/scenes/shell_objects.hpp"

#include "content/audio/game_sounds.hpp"
#include "engine/audio/audio_system.hpp"
#include "game/gear/LoadInventory.hpp"
#include "game/shell/BackgroundMusic.hpp"

namespace content {

void AddBackgroundMusic(engine::World& world) {
  auto& music = world.CreateObject("BackgroundMusic").AddComponent<game::BackgroundMusic>();
  music.bg_audio_source = world.System<engine::AudioSystem>().Clip(kBackgroundMusic);
}

void AddInventoryLoader(engine::World& world) {
  world.CreateObject("LoadInventory").AddComponent<game::LoadInventory>();
}

}  // namespace content
