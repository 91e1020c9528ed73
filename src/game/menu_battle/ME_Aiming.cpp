/*
 * Drives one archer through a repeating cycle of delayed calls. StartShooting waits,
 * FindAngleAndPower picks and solves a shot, the Aiming routine moves the arms and bow to it, and
 * LaunchingArrow fires and starts the wait again. KillEnemy breaks the cycle by setting is_Dead
 * and cancelling whatever step is pending, then lets the bow and arrow drop.
 */
#include "game/menu_battle/ME_Aiming.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/battle/ReleaseHeldPiece.hpp"
#include "game/enemies/ArcherBowPose.hpp"
#include "game/enemies/BallisticArc.hpp"
#include "game/enemies/EnemyAim.hpp"
#include "game/state/GlobalVariables.hpp"

namespace game {
namespace {
using engine::Vec2;
using engine::math::Lerp;

constexpr float kBowArmRatio = 0.4334147f;
constexpr float kMinWait = 1.0f, kMaxWait = 3.0f;
constexpr float kHighestAngle = -60.0f, kMargin = 5.0f;
constexpr float kPowerPerDraw = 6.0f, kMaxDraw = 6.0f;
constexpr int kMinPowerError = -4, kMaxPowerError = 4;  // -4 to 3
constexpr float kTurnSpeed = 2.0f;                      // the turn and the draw take half a second
constexpr float kHold = 0.5f;
constexpr int kStringOrder = 3;
constexpr float kMinReleaseDelay = 0.1f, kMaxReleaseDelay = 0.3f;
constexpr float kReleasedLifetime = 4.0f;
constexpr float kSlowMotion = 0.2f;
}  // namespace

void ME_Aiming::Awake() {
  // Invoke and CancelInvoke reach the methods through these names, so a changed string must change
  // in both places.
  Expose("FindAngleAndPower", [this] { FindAngleAndPower(); });
  Expose("LaunchingArrow", [this] { LaunchingArrow(); });
  Expose("ReleaseBow", [this] { ReleaseBow(); });
  Expose("ReleaseArrow", [this] { ReleaseArrow(); });
  Expose("PauseGame", [this] { PauseGame(); });
  Expose("DestroyEnemy", [this] { DestroyEnemy(); });
}

void ME_Aiming::Start() {
  k = kBowArmRatio;
  angle = 0;
  if (bowstring) {
    bowstring->SetPositionCount(3);
    bowstring->sortingOrder = kStringOrder;
  }
  StartShooting();
}

void ME_Aiming::StartShooting() {
  if (!is_Dead) Invoke("FindAngleAndPower", engine::Random::Range(kMinWait, kMaxWait));
}

void ME_Aiming::FindAngleAndPower() {
  if (is_Dead) return;
  const Vec2 s = transform().position().xy();
  const Vec2 t{target_x, target_y};
  const float line = BallisticArc::LineElevation(s, t);
  // With line at 0 the pick lies between -60 and -5; the left archer mirrors it to between 5 and
  // 60.
  float a = engine::Random::Range(kHighestAngle, line - kMargin);
  if (is_left_enemy) a = -a;
  const float speed = BallisticArc::LaunchSpeed(s, t, a);
  // An arc that cannot reach the target (a negative square root) is no shot: wait for the next.
  if (!std::isfinite(speed)) {
    // Only locals have changed so far, so the archer keeps its pose and previous angle while it
    // waits again.
    StartShooting();
    return;
  }
  Reset_R_arm_part();
  if (arrow) arrow->SetActive(true);
  previousAngle = angle;
  angle = a;
  power = speed;
  // The draw grows with the power: 30 gives 5, and from 36 up it stays at 6.
  distance = std::min(power / kPowerPerDraw, kMaxDraw);
  startTime = time().time;
  StartRoutine("Aiming", Aiming());
}

engine::Routine ME_Aiming::Aiming() {
  float s = 0;
  do {
    if (is_Dead) co_return;
    // A quarter of a second in, s is 0.5 and the pose is halfway. The loop test stands after the
    // pose and the wait, so the first frame with s above 1 is still posed before the loop ends.
    s = kTurnSpeed * (time().time - startTime);
    RotateHandsAndBow(Lerp(previousAngle, angle, s), Lerp(0, distance, s));
    co_await engine::NextFrame{};
  } while (s <= 1);
  Invoke("LaunchingArrow", kHold);
}

void ME_Aiming::RotateHandsAndBow(float a, float d) {
  if (!is_Dead) archer_bow::Pose(*this, a, d, /*faces_right=*/is_left_enemy, /*turn_head=*/true);
}

void ME_Aiming::LaunchingArrow() {
  if (is_Dead) return;
  if (arrow) arrow->SetActive(false);
  // Added after the draw, so the pose shows the solved power while the shot scatters around it.
  // FindAngleAndPower sets power anew for each shot, so the errors do not add up.
  power += static_cast<float>(engine::Random::Range(kMinPowerError, kMaxPowerError));
  const engine::Transform& nocked = arrow ? arrow->transform() : transform();
  engine::GameObject* shot =
      bullet ? world().Instantiate(bullet, nocked.position(), nocked.rotation()) : nullptr;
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

void ME_Aiming::ResetBowString() {
  archer_bow::ResetString(*this);
}

void ME_Aiming::Reset_R_arm_part() {
  archer_bow::ResetDrawingHand(*this);
}

void ME_Aiming::KillEnemy() {
  is_Dead = true;
  CancelInvoke("FindAngleAndPower");
  CancelInvoke("LaunchingArrow");
  StopRoutine("Aiming");
  archer_bow::DropDrawingHand(*this);
  // Each piece gets its own random delay, so the bow and the arrow may fall in either order.
  Invoke("ReleaseArrow", engine::Random::Range(kMinReleaseDelay, kMaxReleaseDelay));
  Invoke("ReleaseBow", engine::Random::Range(kMinReleaseDelay, kMaxReleaseDelay));
}

void ME_Aiming::ReleaseBow() {
  if (!bow) return;
  ReleaseHeldPiece(bow.get(), L_arm_part.get());
  world().Destroy(bow.get(), kReleasedLifetime);
}

void ME_Aiming::ReleaseArrow() {
  if (!arrow) return;
  ReleaseHeldPiece(arrow.get(), R_arm_part.get());
  world().Destroy(arrow.get(), kReleasedLifetime);
}

void ME_Aiming::PauseGame() {
  // Slows the whole world, not just this archer, to a fifth of normal speed.
  world().time().timeScale = kSlowMotion;
}

void ME_Aiming::DestroyEnemy() {
  world().Destroy(&gameObject());
}

}  // namespace game
