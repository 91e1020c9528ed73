/*
 * Drives the flier as a chain of linear tweens: the end of a tween calls NextMove, which picks
 * another glide or a throw by even chance. Start opens the chain with the flight in, and Update
 * watches E_hp to cut it on death or freezing and to take it up again on a thaw. A throw leaves
 * its solution in `angle` and `power`, which LaunchingArrow turns into a push on a new ball, so
 * the aim has to be worked out first.
 */
#include "game/enemies/FlyingEnemy_1.hpp"

#include <cmath>

#include "engine/audio/audio_system.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/battle/E_hp.hpp"
#include "game/state/GlobalVariables.hpp"
#include "game/state/SingleGameController_1.hpp"

namespace game {
namespace {
using engine::Vec2;

// The throw is solved with this value, so it has to match the gravity the ball really falls under,
// or the arc misses the player.
constexpr float kGravity = 9.81f;
// The fireball's mass is 90 times the physics step, so this push leaves at `power`.
constexpr float kFlyingEnemy1PushPerSpeed = 90.0f;
constexpr int kFirstMinX = 0, kFirstMaxX = 13;
constexpr float kCruiseY = 11.0f;
constexpr float kArrivalTime = 0.5f;
constexpr float kMinX = -3.0f, kMaxX = 14.0f, kMinY = -10.0f, kMaxY = 10.0f;
constexpr float kSecondsPerUnit = 0.125f;  // 8 units a second
constexpr float kRecoil = 4.0f, kRecoilTime = 0.2f;
// Throws go at least 10 degrees above the straight line to the player, never steeper than 40.
constexpr float kSteepestThrow = -40.0f, kFlyingEnemy1AboveLine = 10.0f;
constexpr float kPowerError = 1.0f;
}  // namespace

void FlyingEnemy_1::Awake() { hp = gameObject().GetComponent<E_hp>(); }

void FlyingEnemy_1::Start() {
  // Without a level or player `target` stays null: the flier still moves about, but its throws
  // launch nothing.
  if (SingleGameController_1* level = SingleGameController_1::instance.get()) target = level->player;
  SpawnFlyingEnemy();
}

// Its health decides when it stops: a frozen flier hangs, a dead one falls.
void FlyingEnemy_1::Update() {
  if (is_dead || !hp) return;
  if (hp->isDead) {
    KillEnemy();
  } else if (hp->isFrozen() != is_frozen) {
    // Flipped before NextMove is called, because NextMove refuses to act while the flag is set.
    is_frozen = !is_frozen;
    if (is_frozen) {
      // This breaks the chain: with no tween left to finish, nothing calls NextMove until the thaw
      // does.
      world().tweens().CancelAll(gameObject());
    } else {
      NextMove();
    }
  }
}

void FlyingEnemy_1::MoveTo(Vec2 point, float duration) {
  world()
      .tweens()
      .Move(gameObject(), {point, transform().position().z}, duration)
      .SetEase(engine::Ease::kLinear)
      .OnComplete([this] { NextMove(); });
}

void FlyingEnemy_1::SpawnFlyingEnemy() {
  // The integer Range leaves out its upper bound, hence the + 1: x is a whole number from 0 to 13.
  const float n = static_cast<float>(engine::Random::Range(kFirstMinX, kFirstMaxX + 1));
  MoveTo({n, kCruiseY}, kArrivalTime);
}

void FlyingEnemy_1::NextMove() {
  if (is_dead || is_frozen) return;
  if (engine::Random::Value() > 0.5f) {
    MoveFlyingEnemy();
  } else {
    Shoot();
  }
}

void FlyingEnemy_1::MoveFlyingEnemy() {
  const Vec2 to = GetTargetPos();
  // Time grows with distance, so the speed stays the same: a glide of 16 units takes 2 seconds.
  MoveTo(to, Vec2::Distance(transform().position().xy(), to) * kSecondsPerUnit);
}

void FlyingEnemy_1::Shoot() {
  // A second tween left running would also call NextMove at its end and double the chain.
  world().tweens().CancelAll(gameObject());
  // The recoil carries the chain on: its end calls NextMove, even when no ball could be launched.
  MoveTo(transform().position().xy() + Vec2{kRecoil, 0}, kRecoilTime);
  FindAngleAndPower();
  LaunchingArrow();
}

Vec2 FlyingEnemy_1::GetTargetPos() {
  const float x = engine::Random::Range(kMinX, kMaxX);
  return {x, engine::Random::Range(kMinY, kMaxY)};
}

void FlyingEnemy_1::FindAngleAndPower() {
  if (!target) return;
  const Vec2 t = target->transform().position().xy();
  const Vec2 s = transform().position().xy();
  // Elevation of the flier as seen from the player, in degrees: positive when the flier is higher.
  const float line = std::asin((s - t).Normalized().y) * engine::kRad2Deg;
  angle = engine::Random::Range(kSteepestThrow, line - kFlyingEnemy1AboveLine);
  const float a = angle * engine::kDeg2Rad;
  // The arc through the player's feet at this angle: y(t) = S.y + (T.x - S.x) tan(a) - g t^2 / 2.
  const float drop = s.y + (t.x - s.x) * std::tan(a) - t.y;
  const float flight = std::sqrt(std::max(drop, 0.0f) * 2 / kGravity);
  // For a player to the left the speed is negative, which turns the launch direction round: a
  // negative angle then throws left and upwards. From (10, 5) to (-10, -5) at angle 0 the drop is
  // 10, the flight about 1.43 s and the power about -14. A drop of zero or less gives no flight
  // time, so the power is 0.
  power = flight > 0 ? (t.x - s.x) / flight / std::cos(a) : 0;
}

void FlyingEnemy_1::LaunchingArrow() {
  if (!target || !fireball) return;
  const engine::Transform& from = fireball_spawn_point ? fireball_spawn_point->transform() : transform();
  engine::GameObject* ball = world().Instantiate(fireball, from.position(), from.rotation());
  if (!ball) return;
  power += GetPowerOffset();
  const float a = angle * engine::kDeg2Rad;
  if (auto* body = ball->GetComponent<engine::Rigidbody2D>()) {
    body->AddForce(Vec2{std::cos(a), std::sin(a)} * kFlyingEnemy1PushPerSpeed * power);
  }
  if (GlobalVariables::sound && !lunching_fireball_sound.empty()) {
    const int pick = engine::Random::Range(0, static_cast<int>(lunching_fireball_sound.size()));
    world().System<engine::AudioSystem>().PlayOnce(lunching_fireball_sound[pick]);
  }
}

float FlyingEnemy_1::GetPowerOffset() { return engine::Random::Range(-kPowerError, kPowerError); }

// Runs once, since Update returns early as soon as `is_dead` is set. The delayed Destroy leaves
// the body time to fall.
void FlyingEnemy_1::KillEnemy() {
  is_dead = true;
  world().tweens().CancelAll(gameObject());
  world().Destroy(&gameObject(), corpse_life_time);
}

}  // namespace game
