#include "game/enemies/EnemyAimingD.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/enemies/BallisticArc.hpp"
#include "game/state/GlobalVariables.hpp"
#include "game/state/SingleGameController_1.hpp"

namespace game {
namespace {
using engine::Vec2;
using engine::math::Lerp;

// Shoulder spacing over the bow arm's reach, as the archers are drawn.
constexpr float kBowArmRatio = 0.4334147f;
// The enemy arrow's mass is 195 times the physics step, so this push leaves at `power`.
constexpr float kPushPerSpeed = 195.0f;
constexpr float kHighestAngle = -60.0f;
constexpr float kMargin = 5.0f, kMarginForLosingPlayer = 15.0f;
constexpr int kLosingPlayerDeaths = 2;
constexpr float kMinWait = 1.0f, kMaxWait = 2.0f;
constexpr float kTurnSpeed = 2.0f;  // the turn and the draw take half a second
constexpr float kHold = 0.5f;
constexpr float kPowerPerDraw = 6.0f, kMaxDraw = 6.0f;
constexpr float kHeadTurnLimit = 25.0f;
constexpr float kHandRestBehindGrip = 1.607f;
constexpr float kHandDrawPerUnit = 0.25f;
constexpr float kUpperArmHiddenAbove = 0.029f;
constexpr float kStringX = -0.4f, kStringTipY = 1.38f, kStringMiddleY = 0.1f;
constexpr int kStringOrder = 3;
constexpr float kDeadHandY = -0.76f;
constexpr float kMinReleaseDelay = 0.1f, kMaxReleaseDelay = 0.3f;
constexpr float kReleasedLifetime = 6.0f;
}  // namespace

void EnemyAimingD::Awake() {
  Expose("FindAngleAndPower", [this] { FindAngleAndPower(); });
  Expose("LaunchingArrow", [this] { LaunchingArrow(); });
  Expose("ReleaseBow", [this] { ReleaseBow(); });
  Expose("ReleaseArrow", [this] { ReleaseArrow(); });
}

void EnemyAimingD::Start() {
  k = kBowArmRatio;
  if (SingleGameController_1* level = SingleGameController_1::instance.get()) target = level->player;
  angle = 0;
  if (bowstring) {
    bowstring->SetPositionCount(3);
    bowstring->sortingOrder = kStringOrder;
  }
  StartShooting();
}

bool EnemyAimingD::PlayerIsDead() const {
  const SingleGameController_1* level = SingleGameController_1::instance.get();
  return level && level->isPlayerDead;
}

void EnemyAimingD::StartShooting() {
  if (PlayerIsDead() || is_Dead || is_frozen) return;
  time_between_shots = engine::Random::Range(minShotDelay, maxShotDelay);
  Invoke("FindAngleAndPower", engine::Random::Range(kMinWait, kMaxWait));
}

void EnemyAimingD::FindAngleAndPower() {
  if (is_Dead || is_frozen || !target) return;
  Reset_R_arm_part();
  if (arrow) arrow->SetActive(true);
  previousAngle = angle;
  const Vec2 t = target->transform().position().xy();
  const Vec2 s = transform().position().xy();
  const float line = BallisticArc::LineElevation(s, t);
  const float margin = GlobalVariables::deaths_from_first_enemy_count < kLosingPlayerDeaths ? kMargin
                                                                                           : kMarginForLosingPlayer;
  angle = engine::Random::Range(kHighestAngle, line - margin);
  power = BallisticArc::LaunchSpeed(s, t, angle);
  // Negative with the negative power: the pose formulas expect it so.
  distance = std::min(power / kPowerPerDraw, kMaxDraw);
  startTime = time().time;
  StartRoutine("Aiming", Aiming());
}

engine::Routine EnemyAimingD::Aiming() {
  if (is_Dead || is_frozen) co_return;
  float s = 0;
  do {
    s = kTurnSpeed * (time().time - startTime);
    RotateHandsAndBow(Lerp(previousAngle, angle, s), Lerp(0, distance, s));
    co_await engine::NextFrame{};
  } while (s <= 1);
  Invoke("LaunchingArrow", kHold);
}

void EnemyAimingD::LaunchingArrow() {
  if (PlayerIsDead() || is_Dead || is_frozen) return;
  if (arrow) arrow->SetActive(false);
  const engine::Transform& nocked = arrow ? arrow->transform() : transform();
  engine::GameObject* shot = bullet ? world().Instantiate(bullet, nocked.position(), nocked.rotation()) : nullptr;
  power += GetPowerOffset();
  if (shot) {
    if (auto* body = shot->GetComponent<engine::Rigidbody2D>()) {
      body->AddForce(Vec2::FromAngle(angle) * (kPushPerSpeed * power));
    }
  }
  if (GlobalVariables::sound && !lunching_arrow_sound.empty()) {
    const int index = engine::Random::Range(0, static_cast<int>(lunching_arrow_sound.size()));
    world().System<engine::AudioSystem>().PlayOnce(lunching_arrow_sound[index]);
  }
  ResetBowString();
  StartShooting();
}

float EnemyAimingD::GetPowerOffset() const {
  if (GlobalVariables::deaths_from_first_enemy_count >= kLosingPlayerDeaths) {
    return engine::Random::Value() > 0.5f ? engine::Random::Range(4.0f, 5.0f) : engine::Random::Range(-5.0f, -4.0f);
  }
  float band = 4.0f;
  if (time_between_shots <= 1.5f) {
    band = 4.0f;
  } else if (time_between_shots <= 2.0f) {
    band = 3.5f;
  } else if (time_between_shots <= 3.0f) {
    band = 2.5f;
  }
  if (miss_offset) band *= 2;
  return engine::Random::Range(-band, band);
}

float EnemyAimingD::RestOffset() const {
  return R_arm->transform().InverseTransformPoint(bow_point->transform().position().xy()).y + kHandRestBehindGrip;
}

void EnemyAimingD::RotateHandsAndBow(float a, float d) {
  if (is_Dead || is_frozen) return;
  if (a > -kHeadTurnLimit && a < kHeadTurnLimit && !with_apple && head) head->transform().SetRotation(a);
  if (R_arm) R_arm->transform().SetRotation(a - 90);
  const float b = std::asin(std::clamp(k * std::sin(a * engine::kDeg2Rad), -1.0f, 1.0f)) * engine::kRad2Deg;
  if (L_arm) L_arm->transform().SetRotation(a + b - 90);
  if (R_arm && bow_point && R_arm_part) {
    offset = RestOffset();
    R_arm_part->transform().SetLocalPosition({0, offset - kHandDrawPerUnit * d, 0});
    if (R_arm_spr_rnd) R_arm_spr_rnd->SetEnabled(R_arm_part->transform().localPosition().y <= kUpperArmHiddenAbove);
  }
  if (bow) bow->transform().SetLocalRotation(-(b + 90));
  if (bowstring) bowstring->SetPosition(1, {kHandDrawPerUnit * d + kStringX, kStringMiddleY, 0});
}

void EnemyAimingD::ResetBowString() {
  if (!bowstring) return;
  bowstring->SetPosition(0, {kStringX, kStringTipY, 0});
  bowstring->SetPosition(1, {kStringX, kStringMiddleY, 0});
  bowstring->SetPosition(2, {kStringX, -kStringTipY, 0});
}

void EnemyAimingD::Reset_R_arm_part() {
  if (R_arm && bow_point && R_arm_part) R_arm_part->transform().SetLocalPosition({0, RestOffset(), 0});
  if (R_arm_spr_rnd) R_arm_spr_rnd->SetEnabled(true);
}

void EnemyAimingD::KillEnemy() {
  is_Dead = true;
  CancelInvoke("FindAngleAndPower");
  CancelInvoke("LaunchingArrow");
  if (R_arm_part) {
    if (auto* body = R_arm_part->GetComponent<engine::Rigidbody2D>()) body->SetBodyType(engine::BodyType::kDynamic);
    if (auto* joint = R_arm_part->GetComponent<engine::HingeJoint2D>()) joint->SetEnabled(true);
  }
  ResetBowString();
  if (R_arm_part) R_arm_part->transform().SetLocalPosition({0, kDeadHandY, 0});
  if (R_arm_spr_rnd) R_arm_spr_rnd->SetEnabled(true);
  Invoke("ReleaseArrow", engine::Random::Range(kMinReleaseDelay, kMaxReleaseDelay));
  Invoke("ReleaseBow", engine::Random::Range(kMinReleaseDelay, kMaxReleaseDelay));
}

void EnemyAimingD::Release(engine::Ref<engine::GameObject> piece, engine::Ref<engine::GameObject> holder) {
  if (!piece) return;
  piece->transform().SetParent(nullptr);
  if (auto* body = piece->GetComponent<engine::Rigidbody2D>()) {
    body->SetBodyType(engine::BodyType::kDynamic);
    const auto* held_by = holder ? holder->GetComponent<engine::Rigidbody2D>() : nullptr;
    if (held_by) body->SetVelocity(held_by->velocity());
  }
  world().Destroy(piece.get(), kReleasedLifetime);
}

void EnemyAimingD::ReleaseBow() { Release(bow, L_arm_part); }

void EnemyAimingD::ReleaseArrow() { Release(arrow, R_arm_part); }

void EnemyAimingD::UnFreeze() {
  is_frozen = false;
  StartShooting();
}

}  // namespace game
