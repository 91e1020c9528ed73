#pragma once
// The pose of a computer archer's bow, shared by the battle's archers and the menu's: the arms
// turned to the shot angle a, the bow arm solved through the rig ratio k, the drawing hand and
// the string pulled back by the draw d, and the hand dropped when the archer dies. An archer
// facing right draws with a positive d, one facing left with a negative d.
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace game::archer_bow {

inline constexpr float kHeadTurnLimit = 25.0f;
inline constexpr float kHandRestBehindGrip = 1.607f;
inline constexpr float kHandDrawPerUnit = 0.25f;
inline constexpr float kUpperArmHiddenAbove = 0.029f;
inline constexpr float kStringX = -0.4f, kStringTipY = 1.38f, kStringMiddleY = 0.1f;
inline constexpr float kDeadHandY = -0.76f;

template <class Archer>
float RestOffset(const Archer& r) {
  return r.R_arm->transform().InverseTransformPoint(r.bow_point->transform().position().xy()).y +
         kHandRestBehindGrip;
}

template <class Archer>
void Pose(Archer& r, float a, float d, bool faces_right, bool turn_head) {
  const float base = faces_right ? 90.0f : -90.0f;
  const float side = faces_right ? 1.0f : -1.0f;
  if (turn_head && a > -kHeadTurnLimit && a < kHeadTurnLimit && r.head)
    r.head->transform().SetRotation(a);
  if (r.R_arm) r.R_arm->transform().SetRotation(base + a);
  const float b =
      std::asin(std::clamp(r.k * std::sin(a * engine::kDeg2Rad), -1.0f, 1.0f)) * engine::kRad2Deg;
  if (r.L_arm) r.L_arm->transform().SetRotation(-(180 - b - a + base));
  if (r.R_arm && r.bow_point && r.R_arm_part) {
    r.offset = RestOffset(r);
    const float hand_y = r.offset + side * kHandDrawPerUnit * d;
    r.R_arm_part->transform().SetLocalPosition({0, hand_y, 0});
    if (r.R_arm_spr_rnd) r.R_arm_spr_rnd->SetEnabled(hand_y <= kUpperArmHiddenAbove);
  }
  if (r.bow) r.bow->transform().SetLocalRotation(-(b + 90));
  if (r.bowstring)
    r.bowstring->SetPosition(1,
                             {kStringX - side * kHandDrawPerUnit * d, -side * kStringMiddleY, 0});
}

template <class Archer>
void ResetString(Archer& r) {
  if (!r.bowstring) return;
  r.bowstring->SetPosition(0, {kStringX, kStringTipY, 0});
  r.bowstring->SetPosition(1, {kStringX, kStringMiddleY, 0});
  r.bowstring->SetPosition(2, {kStringX, -kStringTipY, 0});
}

template <class Archer>
void ResetDrawingHand(Archer& r) {
  if (r.R_arm && r.bow_point && r.R_arm_part)
    r.R_arm_part->transform().SetLocalPosition({0, RestOffset(r), 0});
  if (r.R_arm_spr_rnd) r.R_arm_spr_rnd->SetEnabled(true);
}

// The drawing hand of a dead archer hangs loose from the elbow, the string slack.
template <class Archer>
void DropDrawingHand(Archer& r) {
  if (r.R_arm_part) {
    if (auto* body = r.R_arm_part->template GetComponent<engine::Rigidbody2D>())
      body->SetBodyType(engine::BodyType::kDynamic);
    if (auto* joint = r.R_arm_part->template GetComponent<engine::HingeJoint2D>())
      joint->SetEnabled(true);
  }
  ResetString(r);
  if (r.R_arm_part) r.R_arm_part->transform().SetLocalPosition({0, kDeadHandY, 0});
  if (r.R_arm_spr_rnd) r.R_arm_spr_rnd->SetEnabled(true);
}

}  // namespace game::archer_bow
