#include "content/templates/player_archer.hpp"

#include "content/art/character_art.hpp"
#include "content/art/palette.hpp"
#include "content/templates/rig_builder.hpp"
#include "content/templates/weapon_change_animation.hpp"
#include "content/tuning/battle_tuning.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/line_renderer.hpp"
#include "game/battle/PlayerAimingBow.hpp"
#include "game/battle/PlayerAlignment.hpp"
#include "game/battle/PlayerWeaponController.hpp"
#include "game/weapons/PlayerAimingShuriken.hpp"
#include "game/weapons/PlayerAimingSpear.hpp"

namespace content {
namespace {
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Rig layout in world units, the archer about six units tall with feet at the root.
constexpr Vec3 kHips{0, 2.6f, 0};
constexpr Vec3 kNeckToHead{0, 2.45f, 0};
// The drawing shoulder sits behind the bow shoulder; their spacing over the bow arm's reach is
// the ratio the bow arm's pose is solved with.
constexpr Vec3 kDrawingShoulder{-0.12f, 1.75f, 0};
constexpr Vec3 kBowShoulder{0.18f, 1.75f, 0};
constexpr float kBowArmSegment = 0.85f;
// The nocked arrow's centre lies this far ahead of the drawing hand, along the arm.
constexpr float kNockedArrowAhead = 1.2f + 1.25f;
}  // namespace

GameObject& BuildPlayerArcher(engine::World& world, const PlayerArcherSetup& setup) {
  const art::Outfit outfit = art::PlayerOutfit();
  GameObject& root = world.CreateObject("Player");
  root.transform().SetPosition({tuning::kPlayerX, tuning::kFeetY, 0});
  RigBuilder rig(world);

  GameObject& body = rig.Node("body", root, kHips);
  // The legs hang from the hips so a dead archer falls in one piece.
  rig.Sprite(rig.Node("legs", body, {0, -kHips.y, 0}), art::Legs(outfit), 1);
  rig.Sprite(body, art::Torso(outfit), 2);
  rig.KinematicPart(body);
  rig.Zone<engine::BoxCollider2D>(body, "Player", [](engine::BoxCollider2D& c) {
    c.SetSize({1.1f, 4.4f});
    c.SetOffset({0, -0.4f});
  });

  GameObject& head = rig.Node("head", body, kNeckToHead);
  rig.Sprite(head, art::Head(outfit), 4);
  rig.KinematicPart(head);
  rig.Zone<engine::CircleCollider2D>(head, "Player", [](engine::CircleCollider2D& c) { c.SetRadius(0.6f); });
  rig.Hinge(head, body, {0, -0.6f}, true);

  GameObject& r_arm = rig.Node("R_arm", body, kDrawingShoulder);
  r_arm.transform().SetLocalRotation(90);  // drawn level, like the bow arm
  auto& r_arm_sprite = rig.Sprite(r_arm, art::UpperArm(outfit), 1);
  GameObject& r_arm_part = rig.Node("R_arm_part", r_arm, {0, -0.39f, 0});
  rig.Sprite(r_arm_part, art::DrawingForearm(outfit), 6);
  rig.KinematicPart(r_arm_part);
  rig.Zone<engine::BoxCollider2D>(r_arm_part, "p_arms", [](engine::BoxCollider2D& c) {
    c.SetSize({0.35f, 1.3f});
    c.SetOffset({0, -0.6f});
    c.SetTrigger(true);
  });
  rig.Hinge(r_arm_part, body, {0, 0}, false);

  GameObject& l_arm = rig.Node("L_arm", body, kBowShoulder);
  l_arm.transform().SetLocalRotation(90);  // aiming level: the arm points along +x
  rig.Sprite(l_arm, art::BowArm(outfit), 5);
  GameObject& l_arm_part = rig.Node("L_arm_part", l_arm, {0, -kBowArmSegment, 0});
  rig.Sprite(l_arm_part, art::BowForearm(outfit), 5);
  rig.KinematicPart(l_arm_part);
  rig.Zone<engine::BoxCollider2D>(l_arm_part, "p_arms", [](engine::BoxCollider2D& c) {
    c.SetSize({0.35f, 0.9f});
    c.SetOffset({0, -0.4f});
    c.SetTrigger(true);
  });
  rig.Hinge(l_arm_part, body, {0, 0}, true);

  GameObject& bow = rig.Node("bow", l_arm_part, {0, -kBowArmSegment, 0});
  bow.transform().SetLocalRotation(-90);
  rig.Sprite(bow, art::Bow(), 7);
  rig.LoosePiece<engine::BoxCollider2D>(bow, [](engine::BoxCollider2D& c) { c.SetSize({0.4f, 2.7f}); });
  GameObject& bow_point = rig.Node("bow_point", bow, {0, 0, 0});
  auto& bowstring = bow.AddComponent<engine::LineRenderer>();
  bowstring.useWorldSpace = false;
  bowstring.startWidth = bowstring.endWidth = 0.05f;
  bowstring.startColor = bowstring.endColor = palette::kString;

  GameObject& arrow = rig.Node("arrow", r_arm_part, {0, -kNockedArrowAhead, 0});
  arrow.transform().SetLocalRotation(-90);
  rig.Sprite(arrow, art::Arrow(), 6);
  rig.Sprite(rig.Node("arrow_head", arrow, {1.1f, 0, 0}), art::ArrowHead(), 6);
  rig.LoosePiece<engine::BoxCollider2D>(arrow, [](engine::BoxCollider2D& c) { c.SetSize({2.4f, 0.15f}); });
  arrow.SetActive(false);

  auto& aiming = root.AddComponent<game::PlayerAimingBow>();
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
  aiming.bullets = setup.bullets;
  aiming.power_bullets = setup.power_bullets;
  aiming.base_arrow_holding_time = tuning::kPowerHoldFirst;
  aiming.second_base_arrow_holding_time = tuning::kPowerHoldSecond;
  root.AddComponent<game::PlayerAimingSpear>();
  root.AddComponent<game::PlayerAimingShuriken>();

  auto& controller = root.AddComponent<game::PlayerWeaponController>();
  const auto& audio = world.System<engine::AudioSystem>();
  if (const engine::ClipLibrary* library = audio.library()) {
    controller.launching_arrow_sound = library->FindGroup("launching_arrow_sound");
  }
  controller.body = &body;
  controller.head = &head;
  controller.bow = &bow;
  controller.arrow = &arrow;
  controller.R_arm_spr_rnd = &r_arm_sprite;
  auto& animator = root.AddComponent<engine::Animator>(WeaponChangeAnimation());
  animator.SetEnabled(false);  // the aiming code drives the rig while the bow is in hand
  controller.anim = &animator;
  aiming.player_weapon_controller = &controller;
  root.AddComponent<game::PlayerAlignment>();
  return root;
}

}  // namespace content
