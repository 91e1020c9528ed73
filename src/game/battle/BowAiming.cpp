/*
 * Turns a drag into a posed bow and a launch force. AimFromDrag measures the pull, and once it is
 * strong enough Pose shows the arrow, lets Moving draw the string and lets Rotating turn the rig.
 * Rotating leaves the direction that LaunchForce later combines with the measured pull. InitRig
 * has to run before the first pose, because the arm correction depends on its ratio k. Death takes
 * a separate path, in which KillPlayer loosens the drawing arm and schedules the release of bow
 * and arrow by name.
 */
#include "game/battle/BowAiming.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/battle/AimTips.hpp"
#include "game/battle/ReleaseHeldPiece.hpp"

namespace game {
namespace {
using engine::Vec2;

constexpr float kPowerPerUnit = 142.0f;
constexpr float kMaxPull = 6.0f;
constexpr float kMinAngle = -60.0f;
constexpr float kBowAimingHeadTurnLimit = 25.0f;
constexpr float kStringX = -0.4f;
constexpr float kStringTipY = 1.38f;
constexpr float kStringMiddleAfterRelease = -0.1f;
constexpr float kStringMiddleAfterReset = 0.1f;
constexpr float kStringDrawPerUnit = 0.25f;
constexpr float kHandRestBehindGrip = 1.607f;
constexpr float kUpperArmHiddenAbove = 0.029f;
constexpr float kDeadHandY = -0.76f;
constexpr int kBowAimingStringOrder = 3;
constexpr float kBowAimingMinReleaseDelay = 0.1f, kBowAimingMaxReleaseDelay = 0.3f;
}  // namespace

void BowAiming::Awake() {
  // KillPlayer passes the two release names to Invoke as strings, so they must match these
  // exactly.
  Expose("ReleaseBowAfterDeath", [this] { ReleaseBowAfterDeath(); });
  Expose("ReleaseArrowAfterDeath", [this] { ReleaseArrowAfterDeath(); });
  Expose("Reset_R_arm_part", [this] { Reset_R_arm_part(); });
}

void BowAiming::SetStringMiddle(float x, float y) {
  if (bowstring) bowstring->SetPosition(1, {x, y, 0});
}

void BowAiming::InitRig() {
  if (bowstring) {
    bowstring->SetPositionCount(3);
    bowstring->sortingOrder = kBowAimingStringOrder;
    bowstring->SetPosition(0, {kStringX, kStringTipY, 0});
    bowstring->SetPosition(2, {kStringX, -kStringTipY, 0});
    UndrawString();
  }
  if (R_arm && L_arm && bow_point) {
    // Shoulder spacing over the bow arm's reach: the bow arm turns by asin(k sin angle) more
    // than the aim so that the grip stays on the drawing arm's line.
    const float shoulders = std::fabs(R_arm->transform().position().x - L_arm->transform().position().x);
    const float reach = std::fabs(transform().TransformPoint(L_arm->transform().position().xy()).x -
                                  transform().TransformPoint(bow_point->transform().position().xy()).x);
    // With no measurable reach k is 0, which makes the correction in Rotating vanish instead of
    // dividing by zero.
    k = reach > 0 ? shoulders / reach : 0;
  }
}

void BowAiming::MeasurePull(Vec2 v) {
  fingerVector = v.Normalized();
  const float length = v.Length();
  // Shortens an overlong pull but keeps its direction: a drag of 9 units becomes 6, giving a power
  // of 142 x 6 = 852.
  vDistance = length > kMaxPull ? v * (kMaxPull / length) : v;
  power = kPowerPerUnit * vDistance.Length();
}

void BowAiming::Pose(Vec2 pos1, Vec2 pos2) {
  if (!arrow_is_active) {
    arrow_is_active = true;
    if (arrow) arrow->SetActive(true);
  }
  // Moving goes first because it sets the distance that Rotating hands to the preview.
  Moving(pos1, pos2);
  Rotating(pos2);
}

void BowAiming::AimFromDrag(Vec2 pos1, Vec2 pos2) {
  const Vec2 v = mirrored ? pos2 - pos1 : pos1 - pos2;
  fingerVector = v;
  // Compares the raw drags, because MeasurePull replaces fingerVector with its unit vector.
  if (v == previous_fingerVector) return;
  previous_fingerVector = v;
  MeasurePull(v);
  // Below the launch threshold the power is still updated, but the rig keeps its last pose.
  if (Drawn()) Pose(pos1, pos2);
}

float BowAiming::BowPointYInRightArm() const {
  return R_arm->transform().InverseTransformPoint(bow_point->transform().position().xy()).y;
}

void BowAiming::Moving(Vec2 pos1, Vec2 pos2) {
  // Set before the rig check, so the preview gets a current distance even when an arm is missing.
  distance = std::min(Vec2::Distance(pos1, pos2), kMaxPull);
  if (!R_arm || !bow_point || !R_arm_part) return;
  offset = BowPointYInRightArm() + kHandRestBehindGrip;
  // The hand slides back a quarter unit per unit of drag, matching the string's middle below: a
  // full pull of 6 moves both by 1.5, taking the string from x = -0.4 to -1.9.
  const float hand_y = offset + kStringDrawPerUnit * distance;
  R_arm_part->transform().SetLocalPosition({0, hand_y, 0});
  if (R_arm_spr_rnd) R_arm_spr_rnd->SetEnabled(hand_y <= kUpperArmHiddenAbove);
  SetStringMiddle(kStringX - kStringDrawPerUnit * distance, kStringMiddleAfterRelease);
}

void BowAiming::Rotating(Vec2 pos2) {
  const float raw = engine::math::AngleDeg(fingerVector);
  // Clamping needs max_angle_ to be at least -60, since std::clamp is undefined for reversed
  // bounds.
  angle = std::clamp(mirrored ? -raw : raw, kMinAngle, max_angle_);
  if (head) head->transform().SetRotation(std::clamp(angle, -kBowAimingHeadTurnLimit, kBowAimingHeadTurnLimit));
  if (R_arm) R_arm->transform().SetRotation(angle + 90);
  // With k = 0.5 and angle = 30, D is 0.25, deg about 14.5 and required_angle about 225.5. The arm
  // then turns to -225.5 and the bow by -104.5 within its parent, together -330, the same as 30.
  // The correction deg cancels out, so a bow parented to that arm still points along the shot.
  D = k * std::sin(angle * engine::kDeg2Rad);
  // A k above 1 can push D past 1, where asin would return NaN and spoil the rotations below.
  deg = std::asin(std::clamp(D, -1.0f, 1.0f)) * engine::kRad2Deg;
  required_angle = 180 - deg - angle + 90;
  if (L_arm) L_arm->transform().SetRotation(-required_angle);
  if (bow) bow->transform().SetLocalRotation(-(deg + 90));
  // Built from the clamped angle, so the shot and the preview follow the posed bow and not the
  // finger.
  directionVector = Vec2::FromAngle(angle);
  if (mirrored) directionVector.x = -directionVector.x;
  if (AimTips* tips = AimTips::instance.get()) {
    const Vec2 arrow_pos = arrow ? arrow->transform().position().xy() : pos2;
    tips->ShowAimingTip(pos2, distance, directionVector, arrow_pos);
  }
}

void BowAiming::UndrawString() { SetStringMiddle(kStringX, kStringMiddleAfterRelease); }

void BowAiming::HideNockedArrow() {
  if (arrow) arrow->SetActive(false);
  arrow_is_active = false;
}

// Needs a pose first, as directionVector comes from Rotating. The pull counts twice, once as
// length and once within power: the weakest drawn shot gets 0.5 x 71 = 35.5, a full pull 6 x 852 =
// 5112.
Vec2 BowAiming::LaunchForce() const { return directionVector * vDistance.Length() * power; }

engine::GameObject* BowAiming::Shoot(const engine::ObjectTemplate& tmpl, Vec2 push) {
  if (!tmpl) return nullptr;
  const engine::Transform* nocked = arrow ? &arrow->transform() : &transform();
  engine::GameObject* shot = world().Instantiate(tmpl, nocked->position(), nocked->rotation());
  if (!shot) return nullptr;
  // A template without a rigid body is still created and returned, just not pushed.
  if (auto* body = shot->GetComponent<engine::Rigidbody2D>()) body->AddForce(push);
  return shot;
}

void BowAiming::ResetBowString() {
  if (!bowstring) return;
  bowstring->SetPosition(0, {kStringX, kStringTipY, 0});
  // The middle rests at y = 0.1 here, while UndrawString leaves it at -0.1.
  SetStringMiddle(kStringX, kStringMiddleAfterReset);
  bowstring->SetPosition(2, {kStringX, -kStringTipY, 0});
}

void BowAiming::Reset_R_arm_part() {
  if (R_arm && bow_point && R_arm_part) {
    // The same position Moving gives for a draw of zero; the sprite it may have hidden is shown
    // again below.
    R_arm_part->transform().SetLocalPosition({0, BowPointYInRightArm() + kHandRestBehindGrip, 0});
  }
  if (R_arm_spr_rnd) R_arm_spr_rnd->SetEnabled(true);
}

void BowAiming::KillPlayer() {
  is_Dead = true;
  if (R_arm_part) {
    if (auto* body = R_arm_part->GetComponent<engine::Rigidbody2D>()) body->SetBodyType(engine::BodyType::kDynamic);
    if (auto* hinge = R_arm_part->GetComponent<engine::HingeJoint2D>()) hinge->SetEnabled(true);
  }
  ResetBowString();
  if (R_arm_part) R_arm_part->transform().SetLocalPosition({0, kDeadHandY, 0});
  if (R_arm_spr_rnd) R_arm_spr_rnd->SetEnabled(true);
  // The two delays are drawn separately, so bow and arrow can drop at different moments.
  Invoke("ReleaseBowAfterDeath", engine::Random::Range(kBowAimingMinReleaseDelay, kBowAimingMaxReleaseDelay));
  Invoke("ReleaseArrowAfterDeath", engine::Random::Range(kBowAimingMinReleaseDelay, kBowAimingMaxReleaseDelay));
}

void BowAiming::ReleaseBowAfterDeath() { ReleaseHeldPiece(bow.get(), L_arm_part.get()); }

void BowAiming::ReleaseArrowAfterDeath() { ReleaseHeldPiece(arrow.get(), R_arm_part.get()); }

}  // namespace game
