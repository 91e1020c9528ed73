#include "content/game_content.hpp"

#include "content/audio/game_sounds.hpp"
#include "content/scenes/level1_scene.hpp"
#include "engine/audio/audio_system.hpp"

namespace content {

namespace {
// Synthesising every clip takes a fifth of a second, so it happens once per run.
const engine::ClipLibrary& GameSounds() {
  static const engine::ClipLibrary library = [] {
    engine::ClipLibrary l;
    RegisterGameSounds(l);
    return l;
  }();
  return library;
}
}  // namespace

void Install(engine::World& world) {
  world.System<engine::AudioSystem>().SetLibrary(&GameSounds());
  world.scenes().Register("level1", BuildLevel1);
}

std::vector<ReportSection> ReportSections() { return {}; }

}  // namespace content
