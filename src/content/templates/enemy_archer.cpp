/*
 * Builds the enemy archers as object templates that differ only in the settings of an ArcherKind.
 * A template keeps a copy of its kind and runs BuildArcher when it is called, which makes the
 * root, the platform and the body, then adds an apple or a helmet if the kind asks for one. Health
 * and death components are created first because the part builders take them by reference. Aiming
 * is added last, since it is linked to the finished rig.
 */
#include "content/templates/enemy_archer.hpp"

#include "content/art/character_art.hpp"
#include "content/art/enemy_art.hpp"
#include "content/art/palette.hpp"
#include "content/templates/effect_templates.hpp"
#include "content/templates/enemy_arrow.hpp"
#include "content/templates/archer_rig.hpp"
#include "content/templates/body_looks.hpp"
#include "content/templates/enemy_parts.hpp"
#include "content/tuning/enemy_tuning.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/layers.hpp"
#include "engine/scene/line_renderer.hpp"
#include "game/battle/E_bodyDamageEffects.hpp"
#include "game/battle/E_criticalPoint.hpp"
#include "game/battle/E_dead.hpp"
#include "game/battle/E_hp.hpp"
#include "game/enemies/EnemyAimingD.hpp"
#include "game/enemies/EnemyDestroyer.hpp"
#include "game/enemies/EnemyPlatform.hpp"
#include "game/gear/HelmetController.hpp"
#include "game/level/BonusHP.hpp"

namespace content {
namespace {
using engine::GameObject;
using engine::Vec3;

// The string's three points share one x and run from 1.38 through 0.1 to -1.38, so the middle one
// sits slightly above the centre.
constexpr float kEnemyArcherStringX = -0.4f, kEnemyArcherStringTipY = 1.38f, kEnemyArcherStringMiddleY = 0.1f;
constexpr Vec3 kAppleOnHead{0.05f, 0.9f, 0};

struct ArcherKind {
  const char* name;
  int money_reward;
  bool with_apple;
  int helmet_level;  // 0: bare head
  float min_shot_delay, max_shot_delay;
};

// The apple is a child of the head, so it follows the head's motion. Its circle is a trigger, so a
// touch is reported without pushing whatever touches it.
GameObject& AddApple(RigBuilder& rig, GameObject& head) {
  GameObject& apple = rig.Node("apple", head, kAppleOnHead);
  apple.tag = "bonusHP";
  apple.layer = engine::Layers::NameToLayer("EnemyPieces");
  rig.Sprite(apple, art::Apple(), 5);
  rig.KinematicPart(apple);
  auto& round = apple.AddComponent<engine::CircleCollider2D>();
  round.SetRadius(0.3f);
  round.SetTrigger(true);
  auto& bonus = apple.AddComponent<game::BonusHP>();
  // The library pointer can be null; the apple is then built with no impact sounds assigned.
  if (const engine::ClipLibrary* library = apple.world().System<engine::AudioSystem>().library()) {
    bonus.impactSounds = library->FindGroup("apple_impact_sounds");
  }
  bonus.bonusHP_Particle = AppleBurstTemplate(false);
  bonus.bonusHP_Particle_gold = AppleBurstTemplate(true);
  bonus.golden_apple_spr = art::GoldenApple();
  return apple;
}

GameObject& BuildArcher(engine::World& world, const ArcherKind& kind) {
  GameObject& root = world.CreateObject(kind.name);
  RigBuilder rig(world);
  auto& hp = root.AddComponent<game::E_hp>();
  hp.enemy_type = game::E_hp::types_of_enemies::archer;
  hp.hp = tuning::kEnemyArcherHp;
  auto& dead = root.AddComponent<game::E_dead>();
  dead.money_reward = kind.money_reward;

  AddEnemyPlatform(rig, root, dead);

  const ArcherRig r =
      BuildEnemyBody(rig, root, hp, dead, art::EnemyOutfit(), BodyKind::enemy_archer, /*with_bow=*/true);
  // The platform pointer is copied at this moment, so AddEnemyPlatform has to run earlier in the
  // function.
  r.body->AddComponent<game::EnemyDestroyer>().enemy_platform = dead.enemy_platform;
  r.bowstring->SetPositions({{kEnemyArcherStringX, kEnemyArcherStringTipY, 0}, {kEnemyArcherStringX, kEnemyArcherStringMiddleY, 0}, {kEnemyArcherStringX, -kEnemyArcherStringTipY, 0}});
  if (kind.with_apple) dead.apple = &AddApple(rig, *r.head);
  if (kind.helmet_level > 0) AddEnemyHelmet(rig, *r.head, kind.helmet_level, dead);

  auto& aiming = root.AddComponent<game::EnemyAimingD>();
  LinkAimingRig(aiming, r);
  aiming.bullet = EnemyArrowTemplate();
  aiming.minShotDelay = kind.min_shot_delay;
  aiming.maxShotDelay = kind.max_shot_delay;
  aiming.with_apple = kind.with_apple;
  if (const engine::ClipLibrary* library = world.System<engine::AudioSystem>().library()) {
    aiming.lunching_arrow_sound = library->FindGroup("launching_arrow_sound");
  }
  return root;
}

// Captures the kind by value, because the template may be called after this parameter is gone. The
// name inside is a bare pointer, so it must point to lasting text such as a string literal.
engine::ObjectTemplate ArcherTemplate(ArcherKind kind) {
  return [kind](engine::World& world) -> GameObject& { return BuildArcher(world, kind); };
}
}  // namespace

EnemyArcherTemplates BuildEnemyArcherTemplates() {
  using namespace tuning;
  // Entries fill EnemyArcherTemplates by position, so their order must match its fields. Helmet
  // levels 2 and 3 take the veteran delays; level 1 keeps those of a bare-headed archer.
  return {ArcherTemplate({"archer", kArcherReward, false, 0, kArcherMinShotDelay, kArcherMaxShotDelay}),
          ArcherTemplate({"archer_with_apple", kArcherWithAppleReward, true, 0, kArcherMinShotDelay, kArcherMaxShotDelay}),
          ArcherTemplate({"archer_with_helmet", kArcherWithHelmetReward, false, 1, kArcherMinShotDelay, kArcherMaxShotDelay}),
          ArcherTemplate({"archer_with_helmet_2", kArcherWithHelmet2Reward, false, 2, kVeteranMinShotDelay,
                    kVeteranMaxShotDelay}),
          ArcherTemplate({"archer_with_helmet_3", kArcherWithHelmet3Reward, false, 3, kVeteranMinShotDelay,
                    kVeteranMaxShotDelay})};
}

}  // namespace content
