#include "content/templates/archer_rig.hpp"

#include "content/art/palette.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/layers.hpp"

namespace content {
namespace {
using engine::GameObject;
using engine::Vec3;

// Rig layout in world units, the archer about six units tall with feet at the root.
constexpr Vec3 kArcherRigHips{0, 2.6f, 0};
constexpr Vec3 kNeckToHead{0, 2.45f, 0};
// The drawing shoulder sits behind the bow shoulder; their spacing over the bow arm's reach is
// the ratio the bow arm's pose is solved with.
constexpr float kDrawingShoulderX = -0.12f, kBowShoulderX = 0.18f, kShoulderY = 1.75f;
constexpr float kBowArmSegment = 0.85f;
// The nocked arrow's centre lies this far ahead of the drawing hand, along the arm.
constexpr float kNockedArrowAhead = 1.2f + 1.25f;
// Arms at rest point at the target, drawn level.
constexpr float kArmsLevel = 90.0f;
}  // namespace

ArcherRig BuildArcherRig(RigBuilder& rig, GameObject& root, const ArcherRigStyle& style) {
  const art::Outfit& outfit = style.outfit;
  const float side = style.faces_left ? -1.0f : 1.0f;
  const float arms_at_rest = side * kArmsLevel;
  ArcherRig r{};
  // Beside its trigger zone an arm gets a thin solid core, so a dead archer's arm rests on the
  // ground instead of sinking through it.
  const int pieces_layer = engine::Layers::NameToLayer(style.pieces_layer);
  auto SolidArm = [pieces_layer](GameObject& part, float length) {
    part.layer = pieces_layer;
    auto& core = part.AddComponent<engine::BoxCollider2D>();
    core.SetSize({0.2f, length});
    core.SetOffset({0, -length / 2});
  };
  auto facing = [&](engine::SpriteRenderer& s) -> engine::SpriteRenderer& {
    s.flipX = style.faces_left;
    return s;
  };

  r.body = &rig.Node("body", root, kArcherRigHips);
  r.body->layer = style.zone_layer;
  // The legs hang from the hips so a dead archer falls in one piece.
  r.legs = &facing(rig.Sprite(rig.Node("legs", *r.body, {0, -kArcherRigHips.y, 0}), art::Legs(outfit), 1));
  r.torso = &facing(rig.Sprite(*r.body, art::Torso(outfit), 2));
  r.body_rgd = &rig.KinematicPart(*r.body);
  rig.Zone<engine::BoxCollider2D>(*r.body, style.zone_tag, [](engine::BoxCollider2D& c) {
    c.SetSize({1.1f, 4.4f});
    c.SetOffset({0, -0.4f});
  });

  r.head = &rig.Node("head", *r.body, kNeckToHead);
  r.head->layer = style.zone_layer;
  r.face = &facing(rig.Sprite(*r.head, art::Head(outfit), 4));
  r.head_rgd = &rig.KinematicPart(*r.head);
  rig.Zone<engine::CircleCollider2D>(*r.head, style.zone_tag, [](engine::CircleCollider2D& c) { c.SetRadius(0.6f); });
  r.neck = &rig.Hinge(*r.head, *r.body, {0, -0.6f}, true);

  r.r_arm = &rig.Node("R_arm", *r.body, {side * kDrawingShoulderX, kShoulderY, 0});
  r.r_arm->transform().SetLocalRotation(arms_at_rest);
  r.r_arm_sprite = &rig.Sprite(*r.r_arm, art::UpperArm(outfit), 1);
  r.r_arm_part = &rig.Node("R_arm_part", *r.r_arm, {0, kDrawingHandRest, 0});
  r.forearm = &rig.Sprite(*r.r_arm_part, art::DrawingForearm(outfit), 6);
  r.r_arm_rgd = &rig.KinematicPart(*r.r_arm_part);
  rig.Zone<engine::BoxCollider2D>(*r.r_arm_part, style.arm_tag, [](engine::BoxCollider2D& c) {
    c.SetSize({0.35f, 1.3f});
    c.SetOffset({0, -0.6f});
    c.SetTrigger(true);
  });
  r.elbow = &rig.Hinge(*r.r_arm_part, *r.body, {0, 0}, false);
  SolidArm(*r.r_arm_part, 1.2f);

  r.l_arm = &rig.Node("L_arm", *r.body, {side * kBowShoulderX, kShoulderY, 0});
  r.l_arm->transform().SetLocalRotation(arms_at_rest);
  r.bow_arm = &rig.Sprite(*r.l_arm, art::BowArm(outfit), 5);
  r.l_arm_part = &rig.Node("L_arm_part", *r.l_arm, {0, -kBowArmSegment, 0});
  r.bow_forearm = &rig.Sprite(*r.l_arm_part, art::BowForearm(outfit), 5);
  r.l_arm_rgd = &rig.KinematicPart(*r.l_arm_part);
  rig.Zone<engine::BoxCollider2D>(*r.l_arm_part, style.arm_tag, [](engine::BoxCollider2D& c) {
    c.SetSize({0.35f, 0.9f});
    c.SetOffset({0, -0.4f});
    c.SetTrigger(true);
  });
  r.wrist = &rig.Hinge(*r.l_arm_part, *r.body, {0, 0}, true);
  SolidArm(*r.l_arm_part, 0.85f);

  if (!style.with_bow) return r;
  r.bow = &rig.Node("bow", *r.l_arm_part, {0, -kBowArmSegment, 0});
  r.bow->transform().SetLocalRotation(-kArmsLevel);
  rig.Sprite(*r.bow, art::Bow(), 7);
  rig.LoosePiece<engine::BoxCollider2D>(*r.bow, [](engine::BoxCollider2D& c) { c.SetSize({0.4f, 2.7f}); });
  r.bow_point = &rig.Node("bow_point", *r.bow, {0, 0, 0});
  r.bowstring = &r.bow->AddComponent<engine::LineRenderer>();
  r.bowstring->useWorldSpace = false;
  r.bowstring->startWidth = r.bowstring->endWidth = 0.05f;
  r.bowstring->startColor = r.bowstring->endColor = palette::kString;

  r.arrow = &rig.Node("arrow", *r.r_arm_part, {0, -kNockedArrowAhead, 0});
  r.arrow->transform().SetLocalRotation(-kArmsLevel);  // along the drawing arm, at the target
  rig.Sprite(*r.arrow, art::Arrow(), 6);
  rig.Sprite(rig.Node("arrow_head", *r.arrow, {1.1f, 0, 0}), art::ArrowHead(), 6);
  rig.LoosePiece<engine::BoxCollider2D>(*r.arrow, [](engine::BoxCollider2D& c) { c.SetSize({2.4f, 0.15f}); });
  r.arrow->SetActive(false);
  return r;
}

std::vector<engine::SpriteRenderer*> ArcherBodyRenderers(GameObject& root) {
  std::vector<engine::SpriteRenderer*> parts;
  for (const char* node : {"legs", "body", "head", "R_arm", "R_arm_part", "L_arm", "L_arm_part"}) {
    engine::Transform* found = root.transform().FindDeep(node);
    parts.push_back(found ? found->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr);
  }
  return parts;
}

}  // namespace content
