#include "game/battle/PlayerAimingBow.hpp"

#include <cmath>
#include <string>

#include "engine/audio/audio_system.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/battle/AimTips.hpp"
#include "game/battle/PlayerWeaponController.hpp"
#include "game/battle/ReleaseHeldPiece.hpp"
#include "game/gear/CurrentWeapon.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/gear/Player_statistics.hpp"
#include "game/level/GameInventoryPanel.hpp"
#include "game/state/GlobalVariables.hpp"

namespace game {
namespace {
using engine::Vec2;

constexpr float kPowerPerUnit = 142.0f;
constexpr float kMinLaunchPower = 71.0f;  // a drag of half a unit
constexpr float kMaxPull = 6.0f;
constexpr float kMinAngle = -60.0f, kMaxAngle = 65.0f;
constexpr float kHeadTurnLimit = 25.0f;
constexpr float kStringX = -0.4f;
constexpr float kStringTipY = 1.38f;
constexpr float kStringMiddleAfterRelease = -0.1f;
constexpr float kStringMiddleAfterReset = 0.1f;
constexpr float kStringDrawPerUnit = 0.25f;
constexpr float kHandRestBehindGrip = 1.607f;
constexpr float kUpperArmHiddenAbove = 0.029f;
constexpr float kDeadHandY = -0.76f;
constexpr int kStringOrder = 3;
constexpr int kTripleArrow = 5;
constexpr float kFanSpread = 400.0f;
constexpr float kBow5InnerSpread = 250.0f, kBow5OuterSpread = 450.0f;
constexpr float kMinReleaseDelay = 0.1f, kMaxReleaseDelay = 0.3f;

bool IsPowerBow(int bow_id) { return bow_id >= 1 && bow_id <= 6; }
}  // namespace

void PlayerAimingBow::Awake() {
  Expose("ReleaseBowAfterDeath", [this] { ReleaseBowAfterDeath(); });
  Expose("ReleaseArrowAfterDeath", [this] { ReleaseArrowAfterDeath(); });
  Expose("Reset_R_arm_part", [this] { Reset_R_arm_part(); });
  Expose("DeactivatePowerArrow", [this] { DeactivatePowerArrow(); });
}

void PlayerAimingBow::SetStringMiddle(float x, float y) {
  if (bowstring) bowstring->SetPosition(1, {x, y, 0});
}

void PlayerAimingBow::Init() {
  if (bowstring) {
    bowstring->SetPositionCount(3);
    bowstring->sortingOrder = kStringOrder;
    bowstring->SetPosition(0, {kStringX, kStringTipY, 0});
    bowstring->SetPosition(2, {kStringX, -kStringTipY, 0});
    SetStringMiddle(kStringX, kStringMiddleAfterRelease);
  }
  if (R_arm && L_arm && bow_point) {
    // Shoulder spacing over the bow arm's reach: the bow arm turns by asin(k sin angle) more
    // than the aim so that the grip stays on the drawing arm's line.
    const float shoulders = std::fabs(R_arm->transform().position().x - L_arm->transform().position().x);
    const float reach = std::fabs(transform().TransformPoint(L_arm->transform().position().xy()).x -
                                  transform().TransformPoint(bow_point->transform().position().xy()).x);
    k = reach > 0 ? shoulders / reach : 0;
  }
  RestartHold();
  LoadPowerArrowEffect();
}

void PlayerAimingBow::RestartHold() {
  current_arrow_holding_time = base_arrow_holding_time;
  second_current_arrow_holding_time = second_base_arrow_holding_time;
}

void PlayerAimingBow::LoadPowerArrowEffect() {
  const int b = PlayerInventory::current_bow_id;
  if (!IsPowerBow(b) || !bow_point) return;
  const std::string id = std::to_string(b);
  if (engine::GameObject* effect = world().Instantiate("Prefabs/PowerArrowEffects/BowEffects/PAAE_" + id,
                                                       &bow_point->transform())) {
    effect->transform().SetLocalPosition({0, 0, 0});
    power_arrow_activate_effect = effect->GetComponent<engine::ParticleSystem>();
  }
  power_arrow_sound = world().System<engine::AudioSystem>().Clip("Prefabs/PowerArrowEffects/Sounds/PAS_" + id);
}

void PlayerAimingBow::RotateAimingBlog(Vec2 pos1, Vec2 pos2) {
  const Vec2 v = pos1 - pos2;
  fingerVector = v;
  if (v == previous_fingerVector) return;
  previous_fingerVector = v;
  fingerVector = v.Normalized();
  const float length = v.Length();
  vDistance = length > kMaxPull ? v * (kMaxPull / length) : v;
  power = kPowerPerUnit * vDistance.Length();
  if (power < kMinLaunchPower) return;
  if (!arrow_is_active) {
    arrow_is_active = true;
    if (arrow) arrow->SetActive(true);
  }
  Moving(pos1, pos2);
  Rotating(pos2);
}

float PlayerAimingBow::BowPointYInRightArm() const {
  return R_arm->transform().InverseTransformPoint(bow_point->transform().position().xy()).y;
}

void PlayerAimingBow::Moving(Vec2 pos1, Vec2 pos2) {
  distance = std::min(Vec2::Distance(pos1, pos2), kMaxPull);
  if (!R_arm || !bow_point || !R_arm_part) return;
  offset = BowPointYInRightArm() + kHandRestBehindGrip;
  const float hand_y = offset + kStringDrawPerUnit * distance;
  R_arm_part->transform().SetLocalPosition({0, hand_y, 0});
  if (R_arm_spr_rnd) R_arm_spr_rnd->SetEnabled(hand_y <= kUpperArmHiddenAbove);
  SetStringMiddle(kStringX - kStringDrawPerUnit * distance, kStringMiddleAfterRelease);
}

void PlayerAimingBow::Rotating(Vec2 pos2) {
  angle = std::clamp(engine::math::AngleDeg(fingerVector), kMinAngle, kMaxAngle);
  if (head) head->transform().SetRotation(std::clamp(angle, -kHeadTurnLimit, kHeadTurnLimit));
  if (R_arm) R_arm->transform().SetRotation(angle + 90);
  D = k * std::sin(angle * engine::kDeg2Rad);
  deg = std::asin(std::clamp(D, -1.0f, 1.0f)) * engine::kRad2Deg;
  required_angle = 180 - deg - angle + 90;
  if (L_arm) L_arm->transform().SetRotation(-required_angle);
  if (bow) bow->transform().SetLocalRotation(-(deg + 90));
  directionVector = Vec2::FromAngle(angle);
  if (AimTips* tips = AimTips::instance.get()) {
    const Vec2 arrow_pos = arrow ? arrow->transform().position().xy() : pos2;
    tips->ShowAimingTip(pos2, distance, directionVector, arrow_pos);
  }
}

void PlayerAimingBow::LunchArrow() {
  if (power < kMinLaunchPower) return;
  SetStringMiddle(kStringX, kStringMiddleAfterRelease);
  if (arrow) arrow->SetActive(false);
  arrow_is_active = false;
  if (power_arrow_activated) {
    LaunchPowerArrow();
  } else {
    LaunchSimpleArrow();
  }
}

int PlayerAimingBow::CurrentArrowKind() const {
  const CurrentWeapon* current = CurrentWeapon::instance.get();
  return current ? current->current_weapon_id : 0;
}

engine::GameObject* PlayerAimingBow::Shoot(const engine::ObjectTemplate& tmpl, Vec2 push) {
  if (!tmpl) return nullptr;
  const engine::Transform* nocked = arrow ? &arrow->transform() : &transform();
  engine::GameObject* shot = world().Instantiate(tmpl, nocked->position(), nocked->rotation());
  if (!shot) return nullptr;
  if (auto* body = shot->GetComponent<engine::Rigidbody2D>()) body->AddForce(push);
  return shot;
}

void PlayerAimingBow::LaunchSimpleArrow() {
  const int kind = CurrentArrowKind();
  if (kind < 0 || kind >= static_cast<int>(bullets.size())) return;
  // |F| = 142 * |vDistance|^2 along the shot direction.
  force = directionVector * vDistance.Length() * power;
  bulletInstance = Shoot(bullets[kind], force);
  if (player_weapon_controller) player_weapon_controller->PlayLaunchingArrowSound();
  if (kind == kTripleArrow) {
    Shoot(bullets[kind], force + Vec2{0, kFanSpread});
    Shoot(bullets[kind], force - Vec2{0, kFanSpread});
  }
  Player_statistics::arrows_count += kind == kTripleArrow ? 3 : 1;
  if (GameInventoryPanel* panel = GameInventoryPanel::instance.get()) panel->SpendArrow(kind);
  power_arrow_activated = false;
  RestartHold();
}

void PlayerAimingBow::LaunchPowerArrow() {
  const int b = PlayerInventory::current_bow_id;
  if (!IsPowerBow(b) || b > static_cast<int>(power_bullets.size())) return;
  const engine::ObjectTemplate& tmpl = power_bullets[b - 1];
  force = directionVector * vDistance.Length() * power;
  bulletInstance = Shoot(tmpl, force);
  if (GlobalVariables::sound) world().System<engine::AudioSystem>().PlayOnce(power_arrow_sound);
  switch (b) {
    case 1:
      Shoot(tmpl, force + Vec2{0, kFanSpread});
      Shoot(tmpl, force - Vec2{0, kFanSpread});
      break;
    case 2:
    case 3:
      Shoot(tmpl, force + Vec2{0, engine::Random::Value() > 0.5f ? kFanSpread : -kFanSpread});
      break;
    case 5:
      for (float spread : {kBow5InnerSpread, -kBow5InnerSpread, kBow5OuterSpread, -kBow5OuterSpread}) {
        Shoot(tmpl, force + Vec2{0, spread});
      }
      break;
    default:
      break;
  }
  Player_statistics::arrows_count += 1;
  power_arrow_activated = false;
  RestartHold();
  DeactivatePowerEffects();
}

void PlayerAimingBow::PowerArrorTimer() {
  const int b = PlayerInventory::current_bow_id;
  if (power_arrow_activated || !IsPowerBow(b) || CurrentArrowKind() != 0) return;
  if (current_arrow_holding_time > 0) {
    current_arrow_holding_time -= time().deltaTime;
    return;
  }
  StartPowerArrow();
}

void PlayerAimingBow::StartPowerArrow() {
  if (second_current_arrow_holding_time > 0) {
    second_current_arrow_holding_time -= time().deltaTime;
    return;
  }
  SetPowerArrow();
}

void PlayerAimingBow::SetPowerArrow() {
  power_arrow_activated = true;
  if (power_arrow_activate_effect && !power_arrow_activate_effect->isPlaying()) {
    power_arrow_activate_effect->Play();
  }
}

void PlayerAimingBow::DeactivatePowerEffects() {
  if (power_arrow_activate_effect) power_arrow_activate_effect->Stop();
}

void PlayerAimingBow::DeactivatePowerArrow() {
  power_arrow_activated = false;
  RestartHold();
}

void PlayerAimingBow::ResetBowString() {
  if (!bowstring) return;
  bowstring->SetPosition(0, {kStringX, kStringTipY, 0});
  SetStringMiddle(kStringX, kStringMiddleAfterReset);
  bowstring->SetPosition(2, {kStringX, -kStringTipY, 0});
}

void PlayerAimingBow::Reset_R_arm_part() {
  if (R_arm && bow_point && R_arm_part) {
    R_arm_part->transform().SetLocalPosition({0, BowPointYInRightArm() + kHandRestBehindGrip, 0});
  }
  if (R_arm_spr_rnd) R_arm_spr_rnd->SetEnabled(true);
}

void PlayerAimingBow::KillPlayer() {
  is_Dead = true;
  if (R_arm_part) {
    if (auto* body = R_arm_part->GetComponent<engine::Rigidbody2D>()) body->SetBodyType(engine::BodyType::kDynamic);
    if (auto* hinge = R_arm_part->GetComponent<engine::HingeJoint2D>()) hinge->SetEnabled(true);
  }
  ResetBowString();
  if (R_arm_part) R_arm_part->transform().SetLocalPosition({0, kDeadHandY, 0});
  if (R_arm_spr_rnd) R_arm_spr_rnd->SetEnabled(true);
  Invoke("ReleaseBowAfterDeath", engine::Random::Range(kMinReleaseDelay, kMaxReleaseDelay));
  Invoke("ReleaseArrowAfterDeath", engine::Random::Range(kMinReleaseDelay, kMaxReleaseDelay));
}

void PlayerAimingBow::ReleaseBowAfterDeath() { ReleaseHeldPiece(bow.get(), L_arm_part.get()); }

void PlayerAimingBow::ReleaseArrowAfterDeath() { ReleaseHeldPiece(arrow.get(), R_arm_part.get()); }

}  // namespace game
