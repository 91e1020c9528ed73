/*
 * Runs the throw as a cycle in which timed calls and an animation hand over to each other.
 * StartShooting clears the steps in flight and schedules FindAngleAndPower, whose Aiming routine
 * turns the body and schedules LaunchSpear; that starts the animation without creating a spear.
 * LaunchSimpleSpear creates and pushes the spear, then starts the next cycle. After death the
 * steps stop at their own checks, while a freeze cancels the pending ones.
 */
#include "game/enemies/EnemySpearmanAiming.hpp"

#include <algorithm>

#include "engine/audio/audio_system.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/battle/ReleaseHeldPiece.hpp"
#include "game/enemies/EnemyAim.hpp"
#include "game/state/GlobalVariables.hpp"
#include "game/state/SingleGameController_1.hpp"

namespace game {
namespace {
using engine::Vec2;

constexpr float kEnemySpearmanAimingMinWait = 1.0f, kEnemySpearmanAimingMaxWait = 2.0f;
constexpr float kTurnTime = 0.3f;
constexpr float kEnemySpearmanAimingHold = 0.3f;
constexpr float kHeadTurnLimit = 25.0f;
// The next spear shows this long before the throw animation ends.
constexpr float kShowSpearBeforeEnd = 0.1f;
constexpr float kEnemySpearmanAimingMinReleaseDelay = 0.1f, kEnemySpearmanAimingMaxReleaseDelay = 0.3f;
constexpr float kEnemySpearmanAimingReleasedLifetime = 6.0f;
}  // namespace

void EnemySpearmanAiming::Awake() {
  Expose("FindAngleAndPower", [this] { FindAngleAndPower(); });
  Expose("LaunchSpear", [this] { LaunchSpear(); });
  // Not scheduled by Invoke like the others: the throw animation reaches it by this name at its
  // release frame.
  Expose("LaunchSimpleSpear", [this] { LaunchSimpleSpear(); });
  Expose("ShowSpear", [this] { ShowSpear(); });
  Expose("ReleaseSpearAfterDeath", [this] { ReleaseSpearAfterDeath(); });
}

void EnemySpearmanAiming::Start() {
  if (SingleGameController_1* level = SingleGameController_1::instance.get()) target = level->player;
  angle = 0;
  StartShooting();
}

bool EnemySpearmanAiming::PlayerIsDead() const {
  const SingleGameController_1* level = SingleGameController_1::instance.get();
  return level && level->isPlayerDead;
}

void EnemySpearmanAiming::StopCycle() {
  // A pending ShowSpear is not cancelled here, so the hand still gets its spear back when a new
  // cycle starts or a freeze comes.
  CancelInvoke("FindAngleAndPower");
  CancelInvoke("LaunchSpear");
  StopRoutine("Aiming");
}

void EnemySpearmanAiming::StartShooting() {
  if (PlayerIsDead() || is_Dead || is_frozen) return;
  // A thaw and a release can both start a cycle; the later one replaces the earlier.
  StopCycle();
  // Selects the error band in GetPowerOffset; the wait itself is drawn in the next line.
  time_between_shots = engine::Random::Range(minShotDelay, maxShotDelay);
  Invoke("FindAngleAndPower", engine::Random::Range(kEnemySpearmanAimingMinWait, kEnemySpearmanAimingMaxWait));
}

void EnemySpearmanAiming::FindAngleAndPower() {
  if (is_Dead || is_frozen || !target) return;
  if (spear) spear->SetActive(true);
  previousAngle = angle;
  const EnemyAim aim = SolveEnemyAim(transform().position().xy(), target->transform().position().xy());
  angle = aim.angle;
  power = aim.power;
  distance = aim.distance;
  startTime = time().time;
  StartRoutine("Aiming", Aiming());
}

engine::Routine EnemySpearmanAiming::Aiming() {
  if (is_Dead || is_frozen) co_return;
  float s = 0;
  do {
    s = (time().time - startTime) / kTurnTime;
    // The last frame usually lands past the end, for example 0.36 s / 0.3 s = 1.2; the clamp stops
    // the body exactly at angle.
    RotateHandsAndBow(engine::math::Lerp(previousAngle, angle, std::clamp(s, 0.0f, 1.0f)));
    co_await engine::NextFrame{};
  } while (s <= 1);
  Invoke("LaunchSpear", kEnemySpearmanAimingHold);
}

void EnemySpearmanAiming::RotateHandsAndBow(float a) {
  if (is_Dead || is_frozen) return;
  // The body first: the head sits on it and would turn with it.
  if (body) body->transform().SetRotation(a);
  // The head and the throw direction take the final angle from the first frame on, while the body
  // turns gradually through a. An angle of -40 leaves the head at -25, but the direction keeps the
  // full -40.
  if (head) head->transform().SetRotation(std::clamp(angle, -kHeadTurnLimit, kHeadTurnLimit));
  directionVector = Vec2::FromAngle(angle);
}

void EnemySpearmanAiming::LaunchSpear() {
  if (is_Dead || is_frozen) return;
  if (anim) anim->SetTrigger("throw_spear");
}

void EnemySpearmanAiming::LaunchSimpleSpear() {
  if (is_Dead || is_frozen) return;
  // The held spear is hidden, not destroyed: its transform still gives the new spear its starting
  // place, and ShowSpear brings it back.
  if (spear) spear->SetActive(false);
  const engine::Transform& hand = spear ? spear->transform() : transform();
  const float rotation = rotate_point ? rotate_point->transform().rotation() : transform().rotation();
  spearInstance = bullet ? world().Instantiate(bullet, hand.position(), rotation) : nullptr;
  power += GetPowerOffset();
  if (spearInstance) {
    if (auto* rb = spearInstance->GetComponent<engine::Rigidbody2D>()) {
      rb->AddForce(directionVector * (kEnemyPushPerSpeed * power));
    }
  }
  if (GlobalVariables::sound && !lunching_arrow_sound.empty()) {
    const int index = engine::Random::Range(0, static_cast<int>(lunching_arrow_sound.size()));
    world().System<engine::AudioSystem>().PlayOnce(lunching_arrow_sound[index]);
  }
  StartShooting();
  const float length = spear_throw_anim ? spear_throw_anim->length() : 0;
  // Counted from the release, a clip of 0.8 s gives a delay of 0.7 s. Without a clip the length is
  // 0, and max turns -0.1 into 0.
  Invoke("ShowSpear", std::max(0.0f, length - kShowSpearBeforeEnd));
}

float EnemySpearmanAiming::GetPowerOffset() const {
  const float band = PowerErrorBand(time_between_shots);
  return engine::Random::Range(-band, band);
}

void EnemySpearmanAiming::ShowSpear() {
  if (is_frozen) {
    // Remembered rather than dropped, so that UnFreeze can bring the spear back.
    show_spear_after_freeze = true;
  } else if (spear) {
    spear->SetActive(true);
  }
}

void EnemySpearmanAiming::KillEnemy() {
  is_Dead = true;
  // A LaunchSpear already scheduled, or a throw already playing, is stopped by the is_Dead check
  // in the method it calls.
  CancelInvoke("FindAngleAndPower");
  Invoke("ReleaseSpearAfterDeath", engine::Random::Range(kEnemySpearmanAimingMinReleaseDelay, kEnemySpearmanAimingMaxReleaseDelay));
}

void EnemySpearmanAiming::ReleaseSpearAfterDeath() {
  if (!spear) return;
  ReleaseHeldPiece(spear.get(), r_arm_part.get());
  // Loose, it no longer goes with the body; it lies as long as the archers' dropped bows.
  world().Destroy(spear.get(), kEnemySpearmanAimingReleasedLifetime);
}

void EnemySpearmanAiming::Freeze() {
  is_frozen = true;
  // The throw in progress is given up; the thaw starts a fresh wait.
  StopCycle();
  if (anim) anim->speed = 0;
}

void EnemySpearmanAiming::UnFreeze() {
  // Cleared before the calls below: StartShooting returns while it is set, and ShowSpear would
  // just record the request again.
  is_frozen = false;
  if (anim) anim->speed = 1;
  StartShooting();
  if (show_spear_after_freeze) {
    show_spear_after_freeze = false;
    ShowSpear();
  }
}

}  // namespace game
