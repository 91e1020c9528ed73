/*
 * Aims and throws two weapons, a shuriken and an axe, through one shared state. RotateAimingBlog
 * turns a drag into a direction and a pull, LaunchShuriken starts the animation and marks a throw
 * as pending, and LaunchSimpleShuriken or LaunchSimpleAxe creates the projectile for the weapon in
 * hand. Both end in FinishThrow, which clears the mark and schedules ShowShuriken, and that
 * permits the next throw. Init has to come before the first throw, because can_throw_shuriken
 * starts out false. For the axe, GetTime also walks the expected path to choose the spin.
 */
#include "game/weapons/PlayerAimingShuriken.hpp"

#include <cmath>

#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/battle/AimTips.hpp"
#include "game/battle/PlayerWeaponController.hpp"
#include "game/battle/ReleaseHeldPiece.hpp"
#include "game/gear/GearItem.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/gear/Player_statistics.hpp"
#include "game/weapons/ShurikenController.hpp"
#include "game/weapons/ThrowAiming.hpp"

namespace game {
namespace {
namespace aim = throw_aiming;
using engine::Vec2;
using weapons_type = PlayerWeaponController::weapons_type;

constexpr float kReloadBeforeEnd = 0.1f;
constexpr float kPlayerAimingShurikenMinReleaseDelay = 0.1f, kPlayerAimingShurikenMaxReleaseDelay = 0.3f;
// A launch force over this is the launch speed, as for every player projectile.
constexpr float kForceToSpeed = 202.0f;
// With 300 samples the estimate covers 0.1 s to 6.08 s of flight, the last being 0.1 + 0.02 * 299.
constexpr float kFirstSampleTime = 0.1f, kSampleStep = 0.02f;
constexpr float kMarkerDepth = 2.0f;
// The axe's spin from its flight time t: about -887 / t, bounded for very short and very long
// flights, so that it turns about the same amount whatever the distance.
constexpr float kShortFlight = 0.42f, kLongFlight = 4.0f;
constexpr float kShortFlightTorque = -200.0f, kLongFlightTorque = -400.0f;
constexpr float kSpinPerSecondOfFlight = 0.88f * -720.0f * 1.4f;

float AxeTorque(float t) {
  if (t < kShortFlight) return kShortFlightTorque;
  if (t > kLongFlight) return kLongFlightTorque;
  // The two bounds keep t between 0.42 and 4 here, so the divisor is never zero: t = 0.5 gives
  // about -1774 and t = 2 about -444.
  return kSpinPerSecondOfFlight / t;
}

// What the axe can strike while it is a trigger: hit zones, helmets and shields.
bool IsHitZone(const engine::Collider2D& c) {
  return c.CompareTag("Enemy") || c.CompareTag("helmet") || c.CompareTag("shield") ||
         c.CompareTag("shield_indestructible");
}
}  // namespace

void PlayerAimingShuriken::Awake() {
  // Invoke refers to methods by these names, so a renamed string has to change in FinishThrow and
  // KillPlayer too.
  Expose("LaunchSimpleShuriken", [this] { LaunchSimpleShuriken(); });
  Expose("LaunchSimpleAxe", [this] { LaunchSimpleAxe(); });
  Expose("ShowShuriken", [this] { ShowShuriken(); });
  Expose("ReleaseAxeAfterDeath", [this] { ReleaseAxeAfterDeath(); });
  Expose("ReleaseShurikenAfterDeath", [this] { ReleaseShurikenAfterDeath(); });
}

void PlayerAimingShuriken::Start() { CreateTrajectoryPoints(); }

void PlayerAimingShuriken::Init() {
  can_throw_shuriken = true;
  // The chosen shuriken and axe, unless the equipment has already handed them over.
  const engine::Resources& resources = world().resources();
  if (!shuriken_bullet) {
    // A failed lookup leaves the template empty; a throw then creates no projectile but still goes
    // through its reload.
    if (const auto* chosen = GearTemplate(resources, "Prefabs/Shurikens/shuriken_", PlayerInventory::current_shuriken_id)) {
      shuriken_bullet = *chosen;
    }
  }
  if (!axe_bullet) {
    if (const auto* chosen = GearTemplate(resources, "Prefabs/Axes/axe_", PlayerInventory::current_axe_id)) {
      axe_bullet = *chosen;
    }
  }
}

void PlayerAimingShuriken::CreateTrajectoryPoints() {
  // Without a marker template the list stays empty, and GetTime still works because it checks the
  // list size for each sample.
  if (!TrajectoryPointPrefeb) return;
  trajectoryPoints.clear();
  for (int i = 0; i < kEstimateSamples; ++i) {
    engine::GameObject* marker = world().Instantiate(TrajectoryPointPrefeb);
    if (!marker) continue;
    marker->SetActive(false);
    trajectoryPoints.emplace_back(marker);
  }
}

bool PlayerAimingShuriken::AxeInHand() const {
  return player_weapon_controller && player_weapon_controller->current_weapon_type == weapons_type::axe;
}

bool PlayerAimingShuriken::ShurikenInHand() const {
  return player_weapon_controller && player_weapon_controller->current_weapon_type == weapons_type::shuriken;
}

void PlayerAimingShuriken::RotateAimingBlog(Vec2 pos1, Vec2 pos2) {
  // Between launch and reload a drag changes nothing here, so the release still finds the
  // direction and pull chosen at launch.
  if (!can_throw_shuriken || !aim::Pull(*this, pos1, pos2)) return;
  if (power >= aim::kMinLaunchPower) Rotating(pos2);
}

void PlayerAimingShuriken::Rotating(Vec2 pos2) {
  aim::Pose(*this);
  AimTips* tips = AimTips::instance.get();
  if (!tips) return;
  // The axe flies as far as the pull sends it; the shuriken always as from a full pull.
  const bool axe_preview = AxeInHand();
  const engine::GameObject* start = axe_preview ? axe_aiming_start_point.get() : shuriken_aiming_start_point.get();
  const Vec2 from = start ? start->transform().position().xy() : pos2;
  tips->ShowAimingTip(pos2, axe_preview ? vDistance.Length() : aim::kMaxPull, directionVector, from);
}

void PlayerAimingShuriken::LaunchShuriken() {
  if (power < aim::kMinLaunchPower || !can_throw_shuriken) return;
  // The flight estimate starts from the hand's position at launch, while the axe itself is created
  // later from the position at release.
  if (axe_aiming_start_point) q_pos = axe_aiming_start_point->transform().position().xy();
  if (anim) anim->SetTrigger("throw_shuriken");
  can_throw_shuriken = false;
  // Nothing flies yet: the release method does its work only while this is set, and CancelThrow
  // can still take the throw back.
  throw_pending_ = true;
}

// Clockwise spins carry the weapon forwards; a mirrored thrower throws the other way.
float PlayerAimingShuriken::Forwards(float torque) const { return mirrored ? -torque : torque; }

void PlayerAimingShuriken::CountThrow() { Player_statistics::arrows_count += 1; }

void PlayerAimingShuriken::FinishThrow() {
  // Clearing the mark first means a repeated release call for the same throw returns at once.
  throw_pending_ = false;
  if (player_weapon_controller) player_weapon_controller->PlayLaunchingArrowSound();
  CountThrow();
  if (shurikenInstance) Thrown(*shurikenInstance);
  // The reload is timed from the release, not from the launch: a 1 s clip brings the weapon back
  // 0.9 s after the projectile leaves.
  Invoke("ShowShuriken", (anim ? anim->GetClipLength(shuriken_throw_anim) : 0) - kReloadBeforeEnd);
}

void PlayerAimingShuriken::LaunchSimpleShuriken() {
  // ShurikenInHand is also the null check for player_weapon_controller, which is dereferenced just
  // below.
  if (!throw_pending_ || !ShurikenInHand()) return;
  if (shuriken) shuriken->SetActive(false);
  const engine::GameObject* from = player_weapon_controller->shuriken.get();
  const engine::Transform& launch = from ? from->transform() : transform();
  shurikenInstance = shuriken_bullet ? world().Instantiate(shuriken_bullet, launch.position(), launch.rotation()) : nullptr;
  force = directionVector * aim::kFullPullForce;
  if (engine::GameObject* thrown = shurikenInstance.get()) {
    auto* projectile = thrown->GetComponent<ShurikenController>();
    if (projectile) projectile->CollideWithEnemyImmediately();
    auto* body = thrown->GetComponent<engine::Rigidbody2D>();
    // CollideWithEnemyImmediately may already have stuck the star in a target; pushing or spinning
    // it then would tear it loose, so a stuck one gets neither.
    if (body && !(projectile && projectile->isStack)) {
      body->AddForce(force);
      body->AddTorque(Forwards(ShurikenSpin()));
    }
  }
  FinishThrow();
}

void PlayerAimingShuriken::LaunchSimpleAxe() {
  if (!throw_pending_ || !AxeInHand()) return;
  if (axe) axe->SetActive(false);
  const float pull = vDistance.Length();
  // The force grows with the square of the pull: a pull of 2 gives four times the force of a pull
  // of 1.
  force = directionVector * pull * pull * aim::kPowerPerUnit;
  const engine::Vec3 at = axe_aiming_start_point ? axe_aiming_start_point->transform().position() : transform().position();
  const float rotation = axe ? axe->transform().rotation() : transform().rotation();
  // A mirrored thrower's axe leaves as the mirror image it was in hand, its edge still leading.
  shurikenInstance = axe_bullet ? world().Instantiate(axe_bullet, at, mirrored ? -rotation : rotation) : nullptr;
  // The spin depends on the estimated flight time, so the force has to be computed before this
  // call. GetTime also places and shows the path markers as a side effect.
  const float torque = Forwards(AxeTorque(GetTime(q_pos, force)));
  if (engine::GameObject* thrown = shurikenInstance.get()) {
    if (mirrored) thrown->transform().SetLocalScale({-1, 1, 1});
    if (auto* body = thrown->GetComponent<engine::Rigidbody2D>()) {
      body->AddForce(force);
      body->AddTorque(torque);
    }
  }
  FinishThrow();
}

// The thrower's own colliders and trigger areas that strike nothing (walls, detectors) do not
// end a flight.
bool PlayerAimingShuriken::StopsTheAxe(Vec2 point) {
  // The mask is built on the first call and reused, as this runs for up to 300 points per throw.
  static const uint32_t kObstacles = engine::Layers::Mask({"Default", "Enemy", "Ground"});
  for (engine::Collider2D* c : engine::Physics2D::OverlapPointAll(world(), point, kObstacles)) {
    if (c->transform().IsChildOf(transform())) continue;
    if (c->isTrigger() && !IsHitZone(*c)) continue;
    return true;
  }
  return false;
}

float PlayerAimingShuriken::GetTime(Vec2 pStartPosition, Vec2 pVelocity) {
  // Turns the force into a speed, so a force of 2020 means 10 units per second. The path is then
  // plain ballistics without drag: thrown level at that speed under a gravity of 10, the first
  // sample lies 1 unit ahead and 0.05 below the start.
  const float s = pVelocity.Length() / kForceToSpeed;
  const float a = std::atan2(pVelocity.y, pVelocity.x);
  const float g = world().System<engine::PhysicsWorld>().gravity().Length();
  for (int k = 0; k < kEstimateSamples; ++k) {
    const float t = kFirstSampleTime + kSampleStep * k;
    const Vec2 at{pStartPosition.x + s * t * std::cos(a), pStartPosition.y + s * t * std::sin(a) - 0.5f * g * t * t};
    // There can be fewer markers than samples, and a marker may be gone by now; the flight is
    // tested either way.
    if (k < static_cast<int>(trajectoryPoints.size()) && trajectoryPoints[k]) {
      trajectoryPoints[k]->transform().SetPosition({at, kMarkerDepth});
      trajectoryPoints[k]->SetActive(true);
    }
    // The marker is placed before this test, so the last one shown sits at the point of impact.
    if (StopsTheAxe(at)) return t;
  }
  // Nothing was met within the samples. The result, 6.1, is above kLongFlight, so AxeTorque
  // answers with the fixed long-flight spin.
  return kFirstSampleTime + kSampleStep * kEstimateSamples;
}

void PlayerAimingShuriken::ShowShuriken() {
  if (is_Dead) return;
  can_throw_shuriken = true;
  // A frozen player may throw again as far as this flag goes, but the weapon stays hidden; the
  // note left here lets ShowShurikenAfterFreeze bring it back.
  if (player_weapon_controller && player_weapon_controller->isFrozen()) {
    shuriken_was_not_shown = true;
    return;
  }
  ShowHeldWeapon();
}

void PlayerAimingShuriken::ShowShurikenAfterFreeze() {
  if (!shuriken_was_not_shown) return;
  shuriken_was_not_shown = false;
  ShowHeldWeapon();
}

// Only the weapon in hand: after a change to the bow a reload shows nothing.
void PlayerAimingShuriken::ShowHeldWeapon() {
  if (axe && AxeInHand()) axe->SetActive(true);
  if (shuriken && ShurikenInHand()) shuriken->SetActive(true);
}

void PlayerAimingShuriken::KillPlayer() {
  is_Dead = true;
  // The weapon is chosen at death, but whether it is still held is checked when the delay ends:
  // one already thrown is inactive and is not dropped.
  Invoke(AxeInHand() ? "ReleaseAxeAfterDeath" : "ReleaseShurikenAfterDeath",
         engine::Random::Range(kPlayerAimingShurikenMinReleaseDelay, kPlayerAimingShurikenMaxReleaseDelay));
}

void PlayerAimingShuriken::ReleaseAxeAfterDeath() {
  if (axe && axe->activeSelf()) ReleaseHeldPiece(axe.get(), r_arm_part.get());
}

void PlayerAimingShuriken::ReleaseShurikenAfterDeath() {
  if (shuriken && shuriken->activeSelf()) ReleaseHeldPiece(shuriken.get(), r_arm_part.get());
}

// Works only between launch and release. Afterwards the projectile exists and the pending mark is
// clear, so the reload runs its course.
void PlayerAimingShuriken::CancelThrow() {
  if (!throw_pending_) return;
  throw_pending_ = false;
  can_throw_shuriken = true;
  // A trigger not yet consumed would otherwise start the throw animation later, with no throw
  // pending.
  if (anim) anim->ResetTrigger("throw_shuriken");
}
}  // namespace game
