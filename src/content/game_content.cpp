/*
 * Connects the game's content to an engine world. Install hands over the sound library, sets the
 * drawing order and collision rules, registers resources and templates, loads the startup settings
 * and files the scene builders under their names, to be run later. The sound library is one shared
 * object, used both by the audio system and by the background task that fills it early.
 * ReportSections only pairs names with functions and builds no report itself.
 */
#include "content/game_content.hpp"

#include "content/audio/game_sounds.hpp"
#include "content/battle_report.hpp"
#include "content/duel_report.hpp"
#include "content/level_report.hpp"
#include "content/menu_battle_report.hpp"
#include "content/scenes/consent_scene.hpp"
#include "content/scenes/duel_scene.hpp"
#include "content/scenes/init_scene.hpp"
#include "content/weapons_report.hpp"
#include "content/scenes/level1_scene.hpp"
#include "content/scenes/main_menu_scene.hpp"
#include "content/scenes/tutorial_scene.hpp"
#include "content/startup_settings.hpp"
#include "content/templates/effect_templates.hpp"
#include "content/templates/floating_text_templates.hpp"
#include "content/templates/helmet_templates.hpp"
#include "content/templates/weapon_templates.hpp"
#include "engine/physics/layers.hpp"
#include "engine/scene/render_system.hpp"
#include "game/battle/FloatingTextController.hpp"
#include "engine/audio/audio_system.hpp"

namespace content {

namespace {
// One library per run; each clip is synthesised once, when first asked for.
const engine::ClipLibrary& GameSounds() {
  // C++ initialises a local static once even when two threads arrive together, which matters
  // because the background task calls this from its own thread. The object lasts until the program
  // exits, so Install can hand out its address.
  static const engine::ClipLibrary library = [] {
    engine::ClipLibrary l;
    RegisterGameSounds(l);
    return l;
  }();
  return library;
}
// Projectiles pass through each other, and dropped pieces only land on the ground.
void SetUpCollisionLayers() {
  using engine::Layers;
  const int arrow = Layers::NameToLayer("arrow");
  Layers::SetCollision(arrow, arrow, false);
  for (const char* pieces : {"PlayerPieces", "EnemyPieces", "LooseWeapon"}) {
    const int layer = Layers::NameToLayer(pieces);
    for (int other = 0; other < Layers::kCount; ++other) {
      // For "PlayerPieces" the pair with "Ground" is set to true and the other pairs to false,
      // including those with its own layer, the other pieces and the arrows.
      Layers::SetCollision(layer, other, other == Layers::NameToLayer("Ground"));
    }
  }
}
}  // namespace

void Install(engine::World& world, const ContentSettings& settings) {
  world.System<engine::AudioSystem>().SetLibrary(&GameSounds());
  // Back to front: scenery, the aiming guide line, the characters, then banners over them.
  world.System<engine::RenderSystem>().sortingLayers().Set({"Sky", "Backgrond", "Default", "Foreground"});
  SetUpCollisionLayers();
  RegisterEffectResources(world.resources());
  RegisterWeaponResources(world.resources());
  RegisterHelmetResources(world.resources());
  RegisterFloatingTextTemplates(world.resources());
  game::FloatingTextController::Initialize(world);
  LoadStartupSettings();
  // The number is copied into the lambda because the scene is built later, when the settings,
  // possibly a temporary default argument, may be gone. The address for "level0" is copied for the
  // same reason.
  world.scenes().Register("level1", [spawned = settings.spawned](engine::World& w) { BuildLevel1(w, spawned); });
  world.scenes().Register(kConsentScene, BuildConsent);
  world.scenes().Register("InitScene", BuildInitScene);
  world.scenes().Register("level0", [url = settings.switches_url](engine::World& w) { BuildLevel0(w, url); });
  world.scenes().Register("Tutorial", BuildTutorial);
  world.scenes().Register("TwoPlayers", BuildTwoPlayers);
}

engine::BackgroundTask MakeSoundsInBackground(bool every_sound) {
  return engine::BackgroundTask([every_sound](const engine::BackgroundTask::StopFlag& stop) {
    // The music comes first and gets no stop flag, so a stop request takes effect only in MakeAll,
    // which receives the flag.
    GameSounds().Make(kBackgroundMusic);
    if (every_sound) GameSounds().MakeAll(&stop);
  });
}

std::vector<ReportSection> ReportSections() {
  return {{"statistics", StatisticsReport},
          {"battle", BattleReport},
          {"level", LevelReport},
          {"explosions", ExplosionsReport},
          {"weapons", WeaponsReport},
          {"menu_battle", MenuBattleReport},
          {"duel", DuelReport}};
}

}  // namespace content
