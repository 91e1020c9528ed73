/*
 * Builds the menu battle's arrow and its four archers as templates: functions that create a fresh
 * object in whatever world they are handed. An archer is made root first, then the shared archer
 * rig, then the aiming and health components that point at the rig's parts, and last the sounds.
 * The left, right and winter variants go through one builder and differ only in a small
 * description that each template keeps a copy of.
 */
#include "content/templates/menu_battle_templates.hpp"

#include "content/art/character_art.hpp"
#include "content/art/menu_battle_art.hpp"
#include "content/templates/archer_rig.hpp"
#include "content/templates/arrow_templates.hpp"
#include "content/templates/effect_templates.hpp"
#include "content/tuning/menu_battle_tuning.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/menu_battle/ME_Aiming.hpp"
#include "game/menu_battle/ME_Arrow.hpp"
#include "game/menu_battle/ME_CriticalPoint.hpp"
#include "game/menu_battle/ME_Enemy_Destroyer.hpp"
#include "game/menu_battle/ME_HP.hpp"

namespace content {
namespace {
using engine::GameObject;

// Handed to a hit zone as a plain integer sound_type, so these values must agree with how
// ME_CriticalPoint reads them.
constexpr int kHeadshotSound = 1, kImpactSound = 2;
constexpr engine::Vec3 kHatOnHead{0, 0.3f, 0};
constexpr int kHatOrder = 5;
// The string's three points share one x, so it starts straight: tips at y 1.38 and -1.38, and the
// middle point slightly above centre at 0.1.
constexpr float kStringX = -0.4f, kStringTipY = 1.38f, kStringMiddleY = 0.1f;

// What tells one archer from another. The templates hold on to the bare name pointer, so it must
// point to text that outlives them, as a string literal does.
struct MenuArcher {
  const char* name;
  bool left;
  bool winter;
  engine::Vec2 target;
};

// Makes a rig node a hit zone that points at the root's health, so the health component must exist
// first. The blood is picked by node name: "head" gets variant 2 and other names variant 0, so
// renaming the rig's head node would change its blood without any error.
void Zone(GameObject& node, game::ME_HP& hp, float damage, int sound) {
  auto& zone = node.AddComponent<game::ME_CriticalPoint>();
  zone.hp = &hp;
  zone.damage = damage;
  zone.sound_type = sound;
  zone.blood_particle = BloodTemplate(node.name == "head" ? 2 : 0);
}

// Named "Helmet", as the menu arrows know a helmet: it stops an arrow before the head.
void AddFurHat(RigBuilder& rig, GameObject& head) {
  GameObject& hat = rig.Node("Helmet", head, kHatOnHead);
  hat.tag = "helmet";
  hat.layer = engine::Layers::NameToLayer("EnemyPieces");
  rig.Sprite(hat, art::FurHat(), kHatOrder);
  // A kinematic body is not pulled by gravity, so the hat stays with the head it is parented to.
  rig.KinematicPart(hat);
  auto& shell = hat.AddComponent<engine::CircleCollider2D>();
  shell.SetRadius(0.7f);
  // The hat sits 0.3 above the head's origin and the circle 0.25 above the hat's, so its centre is
  // 0.55 up and it reaches from about -0.15 to 1.25 in the head's space.
  shell.SetOffset({0, 0.25f});
  shell.SetTrigger(true);
}

GameObject& BuildMenuArcher(engine::World& world, const MenuArcher& kind) {
  GameObject& root = world.CreateObject(kind.name);
  RigBuilder rig(world);
  const art::Outfit outfit = kind.winter ? art::WinterOutfit() : art::EnemyOutfit();
  // The archer on the left has to face right and the other one left, hence the negated flag.
  ArcherRigStyle style{outfit,
                       /*faces_left=*/!kind.left,
                       "Enemy",
                       "e_arms",
                       engine::Layers::NameToLayer("Enemy"),
                       "EnemyPieces"};
  const ArcherRig r = BuildArcherRig(rig, root, style);
  r.bowstring->SetPositions(
      {{kStringX, kStringTipY, 0}, {kStringX, kStringMiddleY, 0}, {kStringX, -kStringTipY, 0}});
  if (kind.winter) AddFurHat(rig, *r.head);
  r.body->AddComponent<game::ME_Enemy_Destroyer>();

  auto& aiming = root.AddComponent<game::ME_Aiming>();
  LinkAimingRig(aiming, r);
  aiming.bullet = MenuArrowTemplate();
  aiming.target_x = kind.target.x;
  aiming.target_y = kind.target.y;
  aiming.is_left_enemy = kind.left;

  auto& hp = root.AddComponent<game::ME_HP>();
  hp.hp = tuning::kMenuArcherHp;
  hp.body_rgd = r.body_rgd;
  hp.enemy_aiming = &aiming;
  // Both zones keep the address of the one health component, so head and body hits count against
  // the same hit points.
  Zone(*r.body, hp, tuning::kMenuBodyDamage, kImpactSound);
  Zone(*r.head, hp, tuning::kMenuHeadDamage, kHeadshotSound);
  // Without a clip library the sound fields keep their defaults and the archer is still built.
  if (const engine::ClipLibrary* library = world.System<engine::AudioSystem>().library()) {
    aiming.lunching_arrow_sound = library->FindGroup("launching_arrow_sound");
    hp.head_shot_sound = library->Find("head_shot_sound");
    hp.impact_sounds = library->FindGroup("impact_sounds");
    hp.dead_sounds = library->FindGroup("dead_sounds");
  }
  return root;
}

// Takes and captures the description by value, so the template stays valid after the caller's copy
// is gone and can be run many times.
engine::ObjectTemplate Template(MenuArcher kind) {
  return [kind](engine::World& world) -> GameObject& { return BuildMenuArcher(world, kind); };
}
}  // namespace

engine::ObjectTemplate MenuArrowTemplate() {
  return [](engine::World& world) -> GameObject& {
    const ArrowParts parts = BuildArrowParts(world, "menu_arrow", kPlainArrowTrail);
    auto& arrow = parts.root->AddComponent<game::ME_Arrow>();
    // The body is looked up on the root rather than taken from the parts, so this relies on
    // BuildArrowParts having put one there.
    arrow.bulletRigidbody = parts.root->GetComponent<engine::Rigidbody2D>();
    arrow.blade = parts.blade;
    arrow.point = parts.point;
    arrow.blade_spr_rnd = parts.blade_sprite;
    arrow.trail = parts.trail;
    arrow.mini_explosion = SparksTemplate();
    return *parts.root;
  };
}

// The two flags are left, then winter. Each winter archer shoots at the same target as its plain
// counterpart, and the targets are copied, so the argument need not outlive the call.
std::vector<engine::ObjectTemplate> MenuArcherTemplates(const MenuArcherTargets& targets) {
  return {Template({"menu_archer_left", true, false, targets.left}),
          Template({"menu_archer_right", false, false, targets.right}),
          Template({"menu_archer_left_winter", true, true, targets.left}),
          Template({"menu_archer_right_winter", false, true, targets.right})};
}

}  // namespace content
