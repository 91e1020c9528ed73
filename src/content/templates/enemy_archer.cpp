#include "content/templates/enemy_archer.hpp"

#include "content/art/character_art.hpp"
#include "content/art/enemy_art.hpp"
#include "content/art/palette.hpp"
#include "content/templates/effect_templates.hpp"
#include "content/templates/enemy_arrow.hpp"
#include "content/templates/rig_builder.hpp"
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

namespace content {
namespace {
using engine::GameObject;
using engine::Vec3;

// The player's rig turned to face left: the drawing shoulder is behind, on the right.
constexpr Vec3 kHips{0, 2.6f, 0};
constexpr Vec3 kNeckToHead{0, 2.45f, 0};
constexpr Vec3 kDrawingShoulder{0.12f, 1.75f, 0};
constexpr Vec3 kBowShoulder{-0.18f, 1.75f, 0};
constexpr float kBowArmSegment = 0.85f;
constexpr float kNockedArrowAhead = 1.2f + 1.25f;
// Arms at rest point at the player: the aim formulas turn them from -90.
constexpr float kArmsAtRest = -90.0f;
constexpr float kStringX = -0.4f, kStringTipY = 1.38f, kStringMiddleY = 0.1f;
constexpr Vec3 kAppleOnHead{0.05f, 0.9f, 0};
constexpr Vec3 kHelmetOnHead{0, 0.3f, 0};
// Drawn behind the ground strip (order -5), so an archer on the ground stands on the ground.
constexpr int kPlatformOrder = -6;

struct ArcherKind {
  const char* name;
  int money_reward;
  bool with_apple;
  int helmet_level;  // 0: bare head
  float min_shot_delay, max_shot_delay;
};

void AddHelmet(RigBuilder& rig, GameObject& head, int level, game::E_dead& dead) {
  GameObject& hat = rig.Node("helmet", head, kHelmetOnHead);
  hat.tag = "helmet";
  hat.layer = engine::Layers::NameToLayer("EnemyPieces");
  rig.Sprite(hat, art::Helmet(level), 5);
  rig.KinematicPart(hat);
  auto& shell = hat.AddComponent<engine::CircleCollider2D>();
  shell.SetRadius(0.72f);
  shell.SetOffset({0, 0.2f});
  auto& helmet = hat.AddComponent<game::HelmetController>();
  helmet.helmet_hp = level == 1 ? tuning::kHelmetHits : level == 2 ? tuning::kHelmet2Hits : tuning::kHelmet3Hits;
  helmet.sparks = SparksTemplate();
  dead.helmet = &helmet;
}

GameObject& AddApple(RigBuilder& rig, GameObject& head) {
  GameObject& apple = rig.Node("apple", head, kAppleOnHead);
  apple.tag = "bonusHP";
  apple.layer = engine::Layers::NameToLayer("EnemyPieces");
  rig.Sprite(apple, art::Apple(), 5);
  rig.KinematicPart(apple);
  auto& round = apple.AddComponent<engine::CircleCollider2D>();
  round.SetRadius(0.3f);
  round.SetTrigger(true);
  return apple;
}

game::E_criticalPoint& AddZone(GameObject& node, game::E_hp& hp, float multiplier) {
  auto& zone = node.AddComponent<game::E_criticalPoint>();
  zone.hp = &hp;
  zone.damage_multiplier = multiplier;
  return zone;
}

GameObject& BuildArcher(engine::World& world, const ArcherKind& kind) {
  const art::Outfit outfit = art::EnemyOutfit();
  const int enemy_layer = engine::Layers::NameToLayer("Enemy");
  GameObject& root = world.CreateObject(kind.name);
  RigBuilder rig(world);
  auto& hp = root.AddComponent<game::E_hp>();
  hp.enemy_type = game::E_hp::types_of_enemies::archer;
  hp.hp = tuning::kEnemyArcherHp;
  auto& dead = root.AddComponent<game::E_dead>();
  dead.money_reward = kind.money_reward;

  GameObject& platform = rig.Node("platform", root, {0, 0, 0});
  platform.tag = "Ground";
  platform.layer = engine::Layers::NameToLayer("Ground");
  rig.Sprite(platform, art::Platform(), kPlatformOrder);
  auto& plank = platform.AddComponent<engine::BoxCollider2D>();
  plank.SetSize({2.6f, 0.4f});
  plank.SetOffset({0, -0.2f});
  auto& enemy_platform = platform.AddComponent<game::EnemyPlatform>();
  enemy_platform.e_dead = &dead;
  dead.enemy_platform = &enemy_platform;

  GameObject& body = rig.Node("body", root, kHips);
  body.layer = enemy_layer;
  // The legs hang from the hips so a dead archer falls in one piece.
  auto& legs = rig.Sprite(rig.Node("legs", body, {0, -kHips.y, 0}), art::Legs(outfit), 1);
  legs.flipX = true;
  auto& torso = rig.Sprite(body, art::Torso(outfit), 2);
  torso.flipX = true;
  auto& body_rgd = rig.KinematicPart(body);
  rig.Zone<engine::BoxCollider2D>(body, "Enemy", [](engine::BoxCollider2D& c) {
    c.SetSize({1.1f, 4.4f});
    c.SetOffset({0, -0.4f});
  });
  AddZone(body, hp, tuning::kEnemyBodyMultiplier);
  body.AddComponent<game::EnemyDestroyer>().enemy_platform = &enemy_platform;

  GameObject& head = rig.Node("head", body, kNeckToHead);
  head.layer = enemy_layer;
  auto& face = rig.Sprite(head, art::Head(outfit), 4);
  face.flipX = true;
  auto& head_rgd = rig.KinematicPart(head);
  rig.Zone<engine::CircleCollider2D>(head, "Enemy", [](engine::CircleCollider2D& c) { c.SetRadius(0.6f); });
  AddZone(head, hp, tuning::kEnemyHeadMultiplier);
  auto& neck = rig.Hinge(head, body, {0, -0.6f}, true);

  GameObject& r_arm = rig.Node("R_arm", body, kDrawingShoulder);
  r_arm.transform().SetLocalRotation(kArmsAtRest);
  auto& r_arm_sprite = rig.Sprite(r_arm, art::UpperArm(outfit), 1);
  GameObject& r_arm_part = rig.Node("R_arm_part", r_arm, {0, -0.39f, 0});
  auto& forearm = rig.Sprite(r_arm_part, art::DrawingForearm(outfit), 6);
  auto& r_arm_rgd = rig.KinematicPart(r_arm_part);
  rig.Zone<engine::BoxCollider2D>(r_arm_part, "e_arms", [](engine::BoxCollider2D& c) {
    c.SetSize({0.35f, 1.3f});
    c.SetOffset({0, -0.6f});
    c.SetTrigger(true);
  });
  AddZone(r_arm_part, hp, tuning::kEnemyArmMultiplier);
  auto& elbow = rig.Hinge(r_arm_part, body, {0, 0}, false);

  GameObject& l_arm = rig.Node("L_arm", body, kBowShoulder);
  l_arm.transform().SetLocalRotation(kArmsAtRest);
  auto& bow_arm = rig.Sprite(l_arm, art::BowArm(outfit), 5);
  GameObject& l_arm_part = rig.Node("L_arm_part", l_arm, {0, -kBowArmSegment, 0});
  auto& bow_forearm = rig.Sprite(l_arm_part, art::BowForearm(outfit), 5);
  auto& l_arm_rgd = rig.KinematicPart(l_arm_part);
  rig.Zone<engine::BoxCollider2D>(l_arm_part, "e_arms", [](engine::BoxCollider2D& c) {
    c.SetSize({0.35f, 0.9f});
    c.SetOffset({0, -0.4f});
    c.SetTrigger(true);
  });
  AddZone(l_arm_part, hp, tuning::kEnemyArmMultiplier);
  auto& wrist = rig.Hinge(l_arm_part, body, {0, 0}, true);

  GameObject& bow = rig.Node("bow", l_arm_part, {0, -kBowArmSegment, 0});
  bow.transform().SetLocalRotation(kArmsAtRest);
  rig.Sprite(bow, art::Bow(), 7);
  rig.LoosePiece<engine::BoxCollider2D>(bow, [](engine::BoxCollider2D& c) { c.SetSize({0.4f, 2.7f}); });
  GameObject& bow_point = rig.Node("bow_point", bow, {0, 0, 0});
  auto& bowstring = bow.AddComponent<engine::LineRenderer>();
  bowstring.useWorldSpace = false;
  bowstring.startWidth = bowstring.endWidth = 0.05f;
  bowstring.startColor = bowstring.endColor = palette::kString;
  bowstring.SetPositions({{kStringX, kStringTipY, 0}, {kStringX, kStringMiddleY, 0}, {kStringX, -kStringTipY, 0}});

  GameObject& arrow = rig.Node("arrow", r_arm_part, {0, -kNockedArrowAhead, 0});
  arrow.transform().SetLocalRotation(kArmsAtRest);
  rig.Sprite(arrow, art::Arrow(), 6);
  rig.Sprite(rig.Node("arrow_head", arrow, {1.1f, 0, 0}), art::ArrowHead(), 6);
  rig.LoosePiece<engine::BoxCollider2D>(arrow, [](engine::BoxCollider2D& c) { c.SetSize({2.4f, 0.15f}); });
  arrow.SetActive(false);

  dead.body_rgd = &body_rgd;
  dead.rgd_bodies = {&body_rgd, &head_rgd, &r_arm_rgd, &l_arm_rgd};
  dead.hinge_joins = {&neck, &elbow, &wrist};
  hp.body_trs = &body;
  // In the order the frozen and normal looks are listed by index.
  hp.body_sprites = {&legs, &torso, &face, &r_arm_sprite, &forearm, &bow_arm, &bow_forearm};
  if (kind.with_apple) dead.apple = &AddApple(rig, head);
  if (kind.helmet_level > 0) AddHelmet(rig, head, kind.helmet_level, dead);
  root.AddComponent<game::E_bodyDamageEffects>();

  auto& aiming = root.AddComponent<game::EnemyAimingD>();
  aiming.R_arm = &r_arm;
  aiming.L_arm = &l_arm;
  aiming.R_arm_part = &r_arm_part;
  aiming.L_arm_part = &l_arm_part;
  aiming.head = &head;
  aiming.bow = &bow;
  aiming.bow_point = &bow_point;
  aiming.R_arm_spr_rnd = &r_arm_sprite;
  aiming.bowstring = &bowstring;
  aiming.arrow = &arrow;
  aiming.bullet = EnemyArrowTemplate();
  aiming.minShotDelay = kind.min_shot_delay;
  aiming.maxShotDelay = kind.max_shot_delay;
  aiming.with_apple = kind.with_apple;
  if (const engine::ClipLibrary* library = world.System<engine::AudioSystem>().library()) {
    aiming.lunching_arrow_sound = library->FindGroup("launching_arrow_sound");
  }
  return root;
}

engine::ObjectTemplate Template(ArcherKind kind) {
  return [kind](engine::World& world) -> GameObject& { return BuildArcher(world, kind); };
}
}  // namespace

EnemyArcherTemplates BuildEnemyArcherTemplates() {
  using namespace tuning;
  return {Template({"archer", kArcherReward, false, 0, kArcherMinShotDelay, kArcherMaxShotDelay}),
          Template({"archer_with_apple", kArcherWithAppleReward, true, 0, kArcherMinShotDelay, kArcherMaxShotDelay}),
          Template({"archer_with_helmet", kArcherWithHelmetReward, false, 1, kArcherMinShotDelay, kArcherMaxShotDelay}),
          Template({"archer_with_helmet_2", kArcherWithHelmet2Reward, false, 2, kVeteranMinShotDelay,
                    kVeteranMaxShotDelay}),
          Template({"archer_with_helmet_3", kArcherWithHelmet3Reward, false, 3, kVeteranMinShotDelay,
                    kVeteranMaxShotDelay})};
}

}  // namespace content
