/*
 * Builds the recipe for a flying enemy out of a body, a head and two wings, each a kinematic part
 * with a sprite and a hit zone that reports to one shared health script. Hinges tie the head and
 * wings to the body. The parts, bodies and hinges are then listed in the health and death scripts,
 * and a looping clip flaps the wings by their node names. The flier script comes last, with its
 * fireball recipe and the point it is thrown from.
 */
#include "content/templates/flying_enemy.hpp"

#include "content/art/enemy_art.hpp"
#include "content/templates/body_looks.hpp"
#include "content/templates/fireball.hpp"
#include "content/templates/rig_builder.hpp"
#include "content/tuning/blast_tuning.hpp"
#include "content/tuning/enemy_tuning.hpp"
#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/layers.hpp"
#include "game/battle/E_bodyDamageEffects.hpp"
#include "game/battle/E_criticalPoint.hpp"
#include "game/battle/E_dead.hpp"
#include "game/battle/E_hp.hpp"
#include "game/enemies/FlyingEnemy_1.hpp"

namespace content {
namespace {
using engine::GameObject;
using engine::Vec3;

// Offsets in the body's frame; the head, the wings and the throwing point are all children of the
// body.
constexpr Vec3 kNeck{-0.1f, 1.25f, 0};
constexpr Vec3 kNearShoulder{0.15f, 0.55f, 0}, kFarShoulder{0.3f, 0.6f, 0};
constexpr Vec3 kClaw{-1.0f, 0.1f, 0};
// One beat of the wings, up and down.
constexpr float kFlap = 0.36f;

// Both wings swing through 50 degrees in step, the near one from 15 to -35 and the far one from 25
// to -25, turning at 0.18 s. Start and end keys match, so the loop has no jump. The paths must
// match the names given to the wing nodes.
std::shared_ptr<const engine::AnimatorController> Flapping() {
  auto clip = std::make_shared<engine::AnimationClip>("fly", kFlap, engine::AnimationClip::Wrap::kLoop);
  clip->Rotation("body/wing_near", {{0, 15}, {kFlap / 2, -35}, {kFlap, 15}})
      .Rotation("body/wing_far", {{0, 25}, {kFlap / 2, -25}, {kFlap, 25}});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("fly", clip);
  return controller;
}

// A wing is an arm to the explosions: a trigger they reach, on the loose-pieces layer with a
// thin solid core so a dead imp's wing rests on the ground.
GameObject& Wing(RigBuilder& rig, GameObject& body, const char* name, Vec3 shoulder, art::SpritePtr look,
                 int order) {
  GameObject& wing = rig.Node(name, body, shoulder);
  rig.Sprite(wing, std::move(look), order);
  rig.KinematicPart(wing);
  wing.layer = engine::Layers::NameToLayer("EnemyPieces");
  // Covers x from 0.2 to 1.8 and y from 0.3 to 1.7 in the wing's frame. It is a trigger, so it can
  // be reached but holds nothing up.
  rig.Zone<engine::BoxCollider2D>(wing, "e_arms", [](engine::BoxCollider2D& c) {
    c.SetSize({1.6f, 1.4f});
    c.SetOffset({1.0f, 1.0f});
    c.SetTrigger(true);
  });
  // Not a trigger, unlike the zone above. At 0.2 wide it runs from y 0.1 to 1.7, within the
  // sprite's reach along the wing.
  auto& core = wing.AddComponent<engine::BoxCollider2D>();
  core.SetSize({0.2f, 1.6f});
  core.SetOffset({0.6f, 0.9f});
  return wing;
}
}  // namespace

engine::ObjectTemplate FlyingEnemyTemplate() {
  return [](engine::World& world) -> GameObject& {
    GameObject& root = world.CreateObject("FlyingEnemy_1");
    RigBuilder rig(world);
    auto& hp = root.AddComponent<game::E_hp>();
    // A thrower of magic with no freeze behaviour of its kind, like the mage.
    hp.enemy_type = game::E_hp::types_of_enemies::mage;
    hp.hp = tuning::kFlyingEnemyHp;
    auto& dead = root.AddComponent<game::E_dead>();
    dead.money_reward = tuning::kFlyingEnemyReward;
    // Used by index below: 0 body, 1 head, 2 near wing, 3 far wing, so at least four sprites are
    // needed.
    const std::vector<art::SpritePtr> looks = art::FlyingEnemyBody();
    const int zone_layer = engine::Layers::NameToLayer("Enemy");

    GameObject& body = rig.Node("body", root, {0, 0, 0});
    body.layer = zone_layer;
    auto& torso = rig.Sprite(body, looks[0], 3);
    auto& body_rgd = rig.KinematicPart(body);
    rig.Zone<engine::BoxCollider2D>(body, "Enemy", [](engine::BoxCollider2D& c) {
      c.SetSize({1.0f, 2.0f});
      // The box reaches from -1.2 to 0.8. The head's circle, centred at 1.25 with radius 0.5,
      // starts at 0.75, so the two overlap slightly and leave no gap at the neck.
      c.SetOffset({0, -0.2f});
    });
    rig.HitZone<game::E_criticalPoint>(body, hp, tuning::kEnemyBodyMultiplier);

    GameObject& head = rig.Node("head", body, kNeck);
    head.layer = zone_layer;
    auto& face = rig.Sprite(head, looks[1], 4);
    auto& head_rgd = rig.KinematicPart(head);
    rig.Zone<engine::CircleCollider2D>(head, "Enemy", [](engine::CircleCollider2D& c) { c.SetRadius(0.5f); });
    rig.HitZone<game::E_criticalPoint>(head, hp, tuning::kEnemyHeadMultiplier);
    auto& neck = rig.Hinge(head, body, {0, -0.5f}, true);

    // Orders 5 and 1 put the near wing in front of the body (3) and head (4) and the far wing
    // behind them.
    GameObject& near_wing = Wing(rig, body, "wing_near", kNearShoulder, looks[2], 5);
    GameObject& far_wing = Wing(rig, body, "wing_far", kFarShoulder, looks[3], 1);
    rig.HitZone<game::E_criticalPoint>(near_wing, hp, tuning::kEnemyArmMultiplier);
    rig.HitZone<game::E_criticalPoint>(far_wing, hp, tuning::kEnemyArmMultiplier);
    auto& near_joint = rig.Hinge(near_wing, body, {0, 0}, true);
    auto& far_joint = rig.Hinge(far_wing, body, {0, 0}, true);

    dead.body_rgd = &body_rgd;
    // A part added to the rig needs its body here and its hinge in the list below, or the death
    // script will not know of it.
    dead.rgd_bodies = {&body_rgd, &head_rgd, near_wing.GetComponent<engine::Rigidbody2D>(),
                       far_wing.GetComponent<engine::Rigidbody2D>()};
    dead.hinge_joins = {&neck, &near_joint, &far_joint};
    hp.body_trs = &body;
    // Same order as the sprites in looks: body, head, near wing, far wing.
    hp.body_sprites = BodySprites(BodyKind::flying_enemy,
                                  {&torso, &face, near_wing.GetComponent<engine::SpriteRenderer>(),
                                   far_wing.GetComponent<engine::SpriteRenderer>()});
    hp.anim = &root.AddComponent<engine::Animator>(Flapping());
    root.AddComponent<game::E_bodyDamageEffects>();

    auto& flier = root.AddComponent<game::FlyingEnemy_1>();
    flier.fireball = FireballTemplate();
    // A child of the body, so the throwing point moves with it.
    flier.fireball_spawn_point = &rig.Node("fireball_spawn_point", body, kClaw);
    flier.corpse_life_time = tuning::kFlyingEnemyCorpseLifetime;
    // Without a clip library the flier is still built, only with no sounds assigned.
    if (const engine::ClipLibrary* library = world.System<engine::AudioSystem>().library()) {
      flier.lunching_fireball_sound = library->FindGroup("lunching_fireball_sound");
    }
    return root;
  };
}

}  // namespace content
