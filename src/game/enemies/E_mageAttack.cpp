/*
 * Runs the mage's fight as a chain of named delayed calls: StartAttack schedules PlayAttackAnim,
 * which plays the cast and calls StartAttack again. Attack, exposed by name, then aims and throws.
 * UseShield and UseTeleport cancel the pending cast, act, and have a new wait started.
 * is_attacking keeps both skills out of a cast, and the two reload flags are true when a skill is
 * ready, not while it recharges. PlayAttackAnim, Attack and Teleport check for death and ice
 * themselves, since the mage's state may change during the delay.
 */
#include "game/enemies/E_mageAttack.hpp"

#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "game/battle/E_ArrowDetector.hpp"
#include "game/battle/E_hp.hpp"
#include "game/battle/ReleaseHeldPiece.hpp"
#include "game/battle/SoundEffects.hpp"
#include "game/enemies/BallisticArc.hpp"
#include "game/enemies/E_EnergyShield.hpp"
#include "game/enemies/SpawnPosition.hpp"
#include "game/state/SingleGameController_1.hpp"

namespace game {
namespace {
using engine::Random;
using engine::Vec2;

// A first attack comes early three times in ten.
constexpr float kEarlyFirstAttackAbove = 0.7f;
constexpr float kMinEarlyDelay = 0.2f, kMaxEarlyDelay = 1.0f;
constexpr float kAttackingTime = 1.0f;
constexpr float kEMageAttackHighestAngle = -40.0f;
constexpr float kAboveLine = 20.0f;
// The fireball's mass is 90 times the physics step, so this push leaves at `power`.
constexpr float kPushPerSpeed = 90.0f;
// The second fireball of a pair is the same shot lobbed higher.
constexpr float kSecondShotLift = 400.0f;
constexpr float kTwoShotsSpread = 2.0f, kOneShotSpread = 0.5f;
constexpr Vec2 kTeleportParticlesAt{0.5f, 2.0f};
constexpr float kTeleportDelay = 0.12f;
constexpr float kEMageAttackMinReleaseDelay = 0.1f, kEMageAttackMaxReleaseDelay = 0.2f;
constexpr float kEMageAttackReleasedLifetime = 6.0f;
}  // namespace

void E_mageAttack::Awake() {
  // Invoke finds these by their text, so a renamed method needs the same new name here and in the
  // calls that schedule it.
  Expose("PlayAttackAnim", [this] { PlayAttackAnim(); });
  Expose("IsAttackingSetFalse", [this] { IsAttackingSetFalse(); });
  Expose("Attack", [this] { Attack(); });
  Expose("ReloadShield", [this] { ReloadShield(); });
  Expose("Teleport", [this] { Teleport(); });
  Expose("ReloadTeleport", [this] { ReloadTeleport(); });
  Expose("ReloadContinuousTeleport", [this] { ReloadContinuousTeleport(); });
  Expose("ReleaseStaff", [this] { ReleaseStaff(); });
}

void E_mageAttack::Start() {
  if (SingleGameController_1* level = SingleGameController_1::instance.get())
    target = level->player;
  hp = gameObject().GetComponentInParent<E_hp>();
  if (arrow_detector) arrow_detector->SetProtectValues(use_shield, use_teleport);
  if (e_energy_shield) {
    e_energy_shield->SetLifeTime(shield_life_time);
    if (shield_is_reflects_arrows) e_energy_shield->MakeReflecting();
  }
  shield_is_reload = true;
  teleport_is_reload = true;
  continuous_teleport_time = continuous_teleport_duraction;
  StartAttack();
  // The recharge starts when the shield goes up, so its life time is added to keep the full reload
  // after it: 3 s of life and 5 s of reload make 8 s between raises.
  shield_reload_time += shield_life_time;
}

bool E_mageAttack::PlayerIsDead() const {
  const SingleGameController_1* level = SingleGameController_1::instance.get();
  return level && level->isPlayerDead;
}

bool E_mageAttack::IsDead() const {
  return hp && hp->isDead;
}

bool E_mageAttack::IsFrozen() const {
  return hp && hp->isFrozen();
}

void E_mageAttack::SetAnimTrigger(const char* trigger) {
  if (hp && hp->anim) hp->anim->SetTrigger(trigger);
}

void E_mageAttack::StartAttack() {
  if (PlayerIsDead()) return;
  if (!is_mage_make_first_attack) {
    is_mage_make_first_attack = true;
    if (Random::Value() > kEarlyFirstAttackAbove) {
      Invoke("PlayAttackAnim", Random::Range(kMinEarlyDelay, kMaxEarlyDelay));
      return;
    }
  }
  Invoke("PlayAttackAnim", Random::Range(minShotDelay, maxShotDelay));
}

void E_mageAttack::PlayAttackAnim() {
  if (PlayerIsDead() || IsDead()) return;
  // Ice holds the mage still; its rhythm waits out the freeze without casting.
  if (IsFrozen()) {
    StartAttack();
    return;
  }
  if (SoundEffects* sounds = SoundEffects::instance.get()) sounds->PlayFireballSound();
  SetAnimTrigger("attack");
  // The next wait runs from the start of this cast, not from its throw. With the default delays of
  // 2 to 4 s, is_attacking is cleared at least 1 s before the next cast.
  StartAttack();
  is_attacking = true;
  Invoke("IsAttackingSetFalse", kAttackingTime);
}

void E_mageAttack::Attack() {
  if (PlayerIsDead() || IsDead() || IsFrozen()) return;
  FindAngleAndPower();
  LaunchingArrow();
}

void E_mageAttack::FindAngleAndPower() {
  if (!target) return;
  const Vec2 t = target->transform().position().xy();
  const Vec2 s = transform().position().xy();
  // Negative angles point up-left, so a line at -5 gives a range of -40 to -25. LaunchSpeed is
  // solved for the angle drawn, so the two must be set together.
  angle = Random::Range(kEMageAttackHighestAngle, BallisticArc::LineElevation(s, t) - kAboveLine);
  power = BallisticArc::LaunchSpeed(s, t, angle);
}

engine::GameObject* E_mageAttack::Throw(Vec2 force) {
  const engine::Transform& at =
      fireball_spawn_point ? fireball_spawn_point->transform() : transform();
  engine::GameObject* ball =
      fireball ? world().Instantiate(fireball, at.position(), at.rotation()) : nullptr;
  if (!ball) return nullptr;
  if (auto* body = ball->GetComponent<engine::Rigidbody2D>()) body->AddForce(force);
  if (e_energy_shield) e_energy_shield->LetThrough(*ball);
  return ball;
}

void E_mageAttack::LaunchingArrow() {
  if (IsDead()) return;
  // The error is written into power itself, so FindAngleAndPower has to run before each throw or
  // the errors would add up. Both balls of a pair share one error.
  power += GetPowerOffset();
  // A negative power turns the direction round: angle -40 and power -10 give (0.766, -0.643) *
  // -900, about (-689, 579), up and to the left. The second ball then gets (-689, 979).
  const Vec2 force = Vec2::FromAngle(angle) * (kPushPerSpeed * power);
  Throw(force);
  if (make_two_shots) Throw({force.x, force.y + kSecondShotLift});
}

float E_mageAttack::GetPowerOffset() const {
  const float spread = make_two_shots ? kTwoShotsSpread : kOneShotSpread;
  return Random::Range(-spread, spread);
}

void E_mageAttack::UseShield() {
  // shield_is_reload turns false as soon as the shield is raised, which blocks a second call while
  // it is still growing and not yet active.
  if (!e_energy_shield || e_energy_shield->is_active || IsDead() || IsFrozen() || is_attacking ||
      !shield_is_reload) {
    return;
  }
  e_energy_shield->Activate();
  shield_is_reload = false;
  // The pending cast is dropped before StartAttack adds a new wait; otherwise two chains of casts
  // would run side by side.
  CancelInvoke("PlayAttackAnim");
  SetAnimTrigger("activate_shield");
  StartAttack();
  Invoke("ReloadShield", shield_reload_time);
}

void E_mageAttack::UseTeleport() {
  const bool shield_up = e_energy_shield && e_energy_shield->is_active;
  // One jump per threat: arrows seen while the jump is pending ask for nothing more.
  if (shield_up || IsDead() || IsFrozen() || is_attacking || !teleport_is_reload ||
      IsInvoking("Teleport"))
    return;
  CancelInvoke("PlayAttackAnim");
  SetAnimTrigger("activate_teleport");
  if (teleport_start_particles) {
    const engine::Vec3 p = transform().position();
    world().Instantiate(teleport_start_particles,
                        {p.x + kTeleportParticlesAt.x, p.y + kTeleportParticlesAt.y, p.z},
                        transform().rotation());
  }
  // No cast is pending from here until Teleport runs, which is why Teleport calls StartAttack both
  // after a jump and when ice prevents it.
  Invoke("Teleport", kTeleportDelay);
}

void E_mageAttack::Teleport() {
  if (IsDead() || is_attacking) return;
  // Frozen in the blink before the jump: it stays, and its attacks resume after the thaw.
  if (IsFrozen()) {
    StartAttack();
    return;
  }
  const engine::Vec3 p = transform().position();
  transform().SetPosition({SpawnPosition::GetTeleportPosForMage(p.xy()), p.z});
  if (SoundEffects* sounds = SoundEffects::instance.get()) sounds->PlayTeleportSound();
  if (arrow_detector) arrow_detector->SetStartAndEndPos();
  StartAttack();
  StartReloadTeleport();
}

void E_mageAttack::StartReloadTeleport() {
  // A plain teleport is used up by one jump. A continuous one stays ready until its window closes,
  // so the mage can jump repeatedly in that time.
  if (!use_continuous_teleport) {
    teleport_is_reload = false;
    Invoke("ReloadTeleport", teleport_reload_time);
    return;
  }
  // The timer equals its full duration until a window starts counting, so a jump inside a running
  // window doesn't open another. The exact comparison works because the timer is copied from the
  // duration.
  if (continuous_teleport_time == continuous_teleport_duraction) {
    StartRoutine("ContinuousTeleportWindow", ContinuousTeleportWindow());
  }
}

engine::Routine E_mageAttack::ContinuousTeleportWindow() {
  while (continuous_teleport_time > 0) {
    co_await engine::NextFrame{};
    continuous_teleport_time -= time().deltaTime;
  }
  teleport_is_reload = false;
  continuous_teleport_time = continuous_teleport_duraction;
  Invoke("ReloadContinuousTeleport", continuous_teleport_reload_time);
}

void E_mageAttack::KillEnemy() {
  CancelInvoke("PlayAttackAnim");
  // isRaised also covers a shield that is still growing when the mage dies.
  if (use_shield && e_energy_shield && e_energy_shield->isRaised()) e_energy_shield->Deactivate();
  Invoke("ReleaseStaff", Random::Range(kEMageAttackMinReleaseDelay, kEMageAttackMaxReleaseDelay));
}

void E_mageAttack::ReleaseStaff() {
  if (!staff_rgb) return;
  engine::GameObject& staff = staff_rgb->gameObject();
  ReleaseHeldPiece(&staff, L_arm_part_rgb ? &L_arm_part_rgb->gameObject() : nullptr);
  world().Destroy(&staff, kEMageAttackReleasedLifetime);
}

}  // namespace game
