/*
 * Drives the archer through a cycle of named delayed calls: StartShooting waits, FindAngleAndPower
 * solves the shot, the Aiming routine poses the arms frame by frame and schedules LaunchingArrow,
 * which shoots and calls StartShooting again. There is no outer loop, so a step that returns early
 * leaves the next one unscheduled, and UnFreeze has to start a new cycle. The solved angle, power
 * and distance pass between the steps as fields. The posing itself is done by the archer_bow
 * functions.
 */
#include "game/enemies/EnemyAimingD.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/enemies/ArcherBowPose.hpp"
#include "game/enemies/EnemyAim.hpp"
#include "game/state/GlobalVariables.hpp"
#include "game/state/SingleGameController_1.hpp"

namespace game {
namespace {
using engine::Vec2;
using engine::math::Lerp;

// Shoulder spacing over the bow arm's reach, as the archers are drawn.
constexpr float kEnemyAimingDBowArmRatio = 0.4334147f;
constexpr int kLosingPlayerDeaths = 2;
constexpr float kEnemyAimingDMinWait = 1.0f, kEnemyAimingDMaxWait = 2.0f;
constexpr float kEnemyAimingDTurnSpeed = 2.0f;  // the turn and the draw take half a second
constexpr float kEnemyAimingDHold = 0.5f;
constexpr int kEnemyAimingDStringOrder = 3;
constexpr float kEnemyAimingDMinReleaseDelay = 0.1f, kEnemyAimingDMaxReleaseDelay = 0.3f;
constexpr float kEnemyAimingDReleasedLifetime = 6.0f;
}  // namespace

void EnemyAimingD::Awake() {
  Expose("FindAngleAndPower", [this] { FindAngleAndPower(); });
  Expose("LaunchingArrow", [this] { LaunchingArrow(); });
  Expose("ReleaseBow", [this] { ReleaseBow(); });
  Expose("ReleaseArrow", [this] { ReleaseArrow(); });
}

void EnemyAimingD::Start() {
  k = kEnemyAimingDBowArmRatio;
  if (SingleGameController_1* level = SingleGameController_1::instance.get()) target = level->player;
  angle = 0;
  if (bowstring) {
    bowstring->SetPositionCount(3);
    bowstring->sortingOrder = kEnemyAimingDStringOrder;
  }
  StartShooting();
}

bool EnemyAimingD::PlayerIsDead() const {
  const SingleGameController_1* level = SingleGameController_1::instance.get();
  return level && level->isPlayerDead;
}

void EnemyAimingD::StartShooting() {
  if (PlayerIsDead() || is_Dead || is_frozen) return;
  // This value is not the wait, which is drawn separately below; it selects the error band in
  // GetPowerOffset.
  time_between_shots = engine::Random::Range(minShotDelay, maxShotDelay);
  Invoke("FindAngleAndPower", engine::Random::Range(kEnemyAimingDMinWait, kEnemyAimingDMaxWait));
}

void EnemyAimingD::FindAngleAndPower() {
  if (is_Dead || is_frozen || !target) return;
  Reset_R_arm_part();
  if (arrow) arrow->SetActive(true);
  // Saved before angle is overwritten, so the turn starts from the last pose instead of jumping.
  previousAngle = angle;
  const EnemyAim aim = SolveEnemyAim(transform().position().xy(), target->transform().position().xy());
  angle = aim.angle;
  power = aim.power;
  distance = aim.distance;
  startTime = time().time;
  StartRoutine("Aiming", Aiming());
}

engine::Routine EnemyAimingD::Aiming() {
  if (is_Dead || is_frozen) co_return;
  float s = 0;
  do {
    // Progress comes from the clock, not from a frame count: 0.25 s after startTime s is 0.5, half
    // the turn and half the draw, at any frame rate.
    s = kEnemyAimingDTurnSpeed * (time().time - startTime);
    RotateHandsAndBow(Lerp(previousAngle, angle, s), Lerp(0, distance, s));
    co_await engine::NextFrame{};
  } while (s <= 1);
  Invoke("LaunchingArrow", kEnemyAimingDHold);
}

void EnemyAimingD::LaunchingArrow() {
  if (PlayerIsDead() || is_Dead || is_frozen) return;
  if (arrow) arrow->SetActive(false);
  const engine::Transform& nocked = arrow ? arrow->transform() : transform();
  engine::GameObject* shot = bullet ? world().Instantiate(bullet, nocked.position(), nocked.rotation()) : nullptr;
  // The error is added after the pose was taken from the exact solution, so the draw doesn't show
  // it. With power -20 an offset of 3 gives -17, a slower shot that still goes left.
  power += GetPowerOffset();
  if (shot) {
    if (auto* body = shot->GetComponent<engine::Rigidbody2D>()) {
      body->AddForce(Vec2::FromAngle(angle) * (kEnemyPushPerSpeed * power));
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
  // This case comes first and ignores miss_offset. The error is 4 to 5 in either direction and so
  // can't fall near zero, as it can in the band below.
  if (GlobalVariables::deaths_from_first_enemy_count >= kLosingPlayerDeaths) {
    return engine::Random::Value() > 0.5f ? engine::Random::Range(4.0f, 5.0f) : engine::Random::Range(-5.0f, -4.0f);
  }
  // A value of 2.5 gives a band of 2.5, or 5 once miss_offset is set.
  float band = PowerErrorBand(time_between_shots);
  if (miss_offset) band *= 2;
  return engine::Random::Range(-band, band);
}

void EnemyAimingD::RotateHandsAndBow(float a, float d) {
  // Aiming may still be running when the archer dies or freezes; this check keeps it from moving
  // the arms.
  if (is_Dead || is_frozen) return;
  archer_bow::Pose(*this, a, d, /*faces_right=*/false, /*turn_head=*/!with_apple);
}

void EnemyAimingD::ResetBowString() { archer_bow::ResetString(*this); }

void EnemyAimingD::Reset_R_arm_part() { archer_bow::ResetDrawingHand(*this); }

void EnemyAimingD::KillEnemy() {
  is_Dead = true;
  CancelInvoke("FindAngleAndPower");
  // An Aiming routine still running can schedule LaunchingArrow again after this; the is_Dead
  // check there then stops the shot.
  CancelInvoke("LaunchingArrow");
  archer_bow::DropDrawingHand(*this);
  // The arrow and the bow draw separate delays, so they need not drop at the same moment.
  Invoke("ReleaseArrow", engine::Random::Range(kEnemyAimingDMinReleaseDelay, kEnemyAimingDMaxReleaseDelay));
  Invoke("ReleaseBow", engine::Random::Range(kEnemyAimingDMinReleaseDelay, kEnemyAimingDMaxReleaseDelay));
}

void EnemyAimingD::Release(engine::Ref<engine::GameObject> piece, engine::Ref<engine::GameObject> holder) {
  if (!piece) return;
  piece->transform().SetParent(nullptr);
  if (auto* body = piece->GetComponent<engine::Rigidbody2D>()) {
    body->SetBodyType(engine::BodyType::kDynamic);
    const auto* held_by = holder ? holder->GetComponent<engine::Rigidbody2D>() : nullptr;
    if (held_by) body->SetVelocity(held_by->velocity());
  }
  world().Destroy(piece.get(), kEnemyAimingDReleasedLifetime);
}

void EnemyAimingD::ReleaseBow() { Release(bow, L_arm_part); }

void EnemyAimingD::ReleaseArrow() { Release(arrow, R_arm_part); }

void EnemyAimingD::UnFreeze() {
  // Cleared first, because StartShooting returns while it is set.
  is_frozen = false;
  StartShooting();
}

}  // namespace game
