/*
 * Assembles the tutorial's archer, arrow and enemy from the builders the battle uses, then adds
 * what the lesson needs. The archer is given the arrow's template as its ammunition, and the arrow
 * in turn carries the template of its hit flash. The enemy is an ordinary archer that gets extra
 * hit zones after it has been built.
 */
#include "content/templates/tutorial_templates.hpp"

#include "content/art/tutorial_art.hpp"
#include "content/templates/archer_rig.hpp"
#include "content/templates/arrow_templates.hpp"
#include "content/templates/enemy_archer.hpp"
#include "content/tuning/battle_tuning.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/layers.hpp"
#include "engine/scene/sprite_renderer.hpp"
#include "game/battle/E_criticalPoint.hpp"
#include "game/battle/PlayerAlignment.hpp"
#include "game/tutorial/TutoriaPlayerAiming.hpp"
#include "game/tutorial/TutorialArrowController.hpp"

namespace content {
namespace {
using engine::GameObject;

// Over the enemy it lands on, so the flash reads against the body.
constexpr int kHitFlashOrder = 12;

engine::ObjectTemplate HitFlashTemplate() {
  return [](engine::World& world) -> GameObject& {
    GameObject& flash = world.CreateObject("mini_explosion");
    auto& sprite = flash.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = art::HitFlash();
    sprite.sortingOrder = kHitFlashOrder;
    return flash;
  };
}
}  // namespace

engine::ObjectTemplate TutorialArrowTemplate() {
  return [](engine::World& world) -> GameObject& {
    // The parts are pointers into one arrow's tree, so they are built inside the template: each
    // arrow gets a controller linked to its own nodes.
    const ArrowParts parts = BuildArrowParts(world, "tutorial_arrow", kPlainArrowTrail);
    auto& arrow = parts.root->AddComponent<game::TutorialArrowController>();
    arrow.blade = parts.blade;
    arrow.point = parts.point;
    arrow.blade_spr_rnd = parts.blade_sprite;
    arrow.mini_explosion = HitFlashTemplate();
    return *parts.root;
  };
}

engine::ObjectTemplate TutorialEnemyTemplate() {
  // Fetched once and captured by value, so creating an enemy does not build the whole set of enemy
  // templates again.
  const engine::ObjectTemplate archer = BuildEnemyArcherTemplates().archer;
  return [archer](engine::World& world) -> GameObject& {
    GameObject& root = archer(world);
    // In battle an archer's arms are reached by explosions only. Here an arrow in the arm
    // wounds without killing, which is what "Finish him!" answers: each forearm carries a
    // second zone, on the layer arrows meet, over its explosion zone.
    for (game::E_criticalPoint* arm : root.GetComponentsInChildren<game::E_criticalPoint>(true)) {
      GameObject& part = arm->gameObject();
      if (!part.CompareTag("e_arms")) continue;
      const engine::BoxCollider2D* reach = nullptr;
      for (const engine::BoxCollider2D* box : part.GetComponents<engine::BoxCollider2D>()) {
        // Solid boxes are passed over. If a forearm had several trigger boxes, the last would be
        // the one copied.
        if (box->isTrigger()) reach = box;
      }
      // Without a trigger box there is no shape to copy, so the arm keeps its explosion zone
      // alone.
      if (!reach) continue;
      // As a child of the forearm the zone follows the arm's pose, and the size and offset copied
      // below fit without conversion.
      GameObject& zone = world.CreateObject(part.name + "_zone", &part.transform());
      // This tag also keeps a new zone from passing the "e_arms" test above, so zones are not
      // given zones of their own.
      zone.tag = "Enemy";
      zone.layer = engine::Layers::NameToLayer("Enemy");
      auto& box = zone.AddComponent<engine::BoxCollider2D>();
      box.SetSize(reach->size());
      box.SetOffset(reach->offset());
      box.SetTrigger(true);
      auto& hit = zone.AddComponent<game::E_criticalPoint>();
      // Both zones point at the same health, so a wound through either one counts against the same
      // enemy.
      hit.hp = arm->hp;
      hit.damage_multiplier = arm->damage_multiplier;
    }
    return root;
  };
}

// The rig must be built before it is linked: LinkAimingRig takes the parts that BuildArcherRig
// returns.
GameObject& BuildTutorialArcher(engine::World& world) {
  GameObject& root = world.CreateObject("Player");
  root.transform().SetPosition({tuning::kPlayerX, tuning::kFeetY, 0});
  RigBuilder rig(world);
  const ArcherRig r = BuildArcherRig(rig, root, {art::PlayerOutfit()});
  auto& aiming = root.AddComponent<game::TutoriaPlayerAiming>();
  LinkAimingRig(aiming, r);
  aiming.bullets = {TutorialArrowTemplate()};
  // The audio system may have no clip library; the archer is then built complete but without its
  // launching sounds.
  if (const engine::ClipLibrary* library = world.System<engine::AudioSystem>().library()) {
    aiming.lunching_arrow_sound = library->FindGroup("launching_arrow_sound");
  }
  root.AddComponent<game::PlayerAlignment>();
  return root;
}

}  // namespace content
