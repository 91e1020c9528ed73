/*
 * Aims and throws the player's spear, with a stronger throw for some spears that is armed by
 * holding. RotateAimingBlog sets the direction, LaunchSpear starts the animation and marks a throw
 * as pending, and LaunchSimpleSpear creates the projectile, handing over to LaunchPowerArrow if
 * the power throw is armed. Both paths end in FinishThrow, which schedules ShowSpear and disarms
 * the power throw. The flag power_arrow_activated therefore has to survive from arming until the
 * release. Init comes first, since it permits throwing and loads the hold times.
 */
#include "game/weapons/PlayerAimingSpear.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/battle/AimTips.hpp"
#include "game/battle/ArrowControllerD.hpp"
#include "game/battle/PlayerWeaponController.hpp"
#include "game/battle/ReleaseHeldPiece.hpp"
#include "game/gear/GearItem.hpp"
#include "game/gear/Numbered.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/gear/Player_statistics.hpp"
#include "game/state/GlobalVariables.hpp"
#include "game/weapons/ThrowAiming.hpp"

namespace game {
namespace {
namespace aim = throw_aiming;

constexpr int kFirstPowerSpear = 10, kLastPowerSpear = 11;
// The new spear is in the hand a moment before the throw animation ends.
constexpr float kPlayerAimingSpearReloadBeforeEnd = 0.1f;
constexpr float kPlayerAimingSpearMinReleaseDelay = 0.1f, kPlayerAimingSpearMaxReleaseDelay = 0.3f;

bool HasPowerThrow(int spear_id) { return spear_id >= kFirstPowerSpear && spear_id <= kLastPowerSpear; }
}  // namespace

void PlayerAimingSpear::Awake() {
  Expose("LaunchSimpleSpear", [this] { LaunchSimpleSpear(); });
  Expose("ShowSpear", [this] { ShowSpear(); });
  Expose("ReleaseSpearAfterDeath", [this] { ReleaseSpearAfterDeath(); });
  Expose("DeactivatePowerArrow", [this] { DeactivatePowerArrow(); });
  Expose("DeactivatePowerArrow2", [this] { DeactivatePowerArrow2(); });
}

// Refills both countdowns, so arming needs the full hold again after a throw, a deactivation or
// Init.
void PlayerAimingSpear::RestartHold() {
  current_arrow_holding_time = base_arrow_holding_time;
  second_current_arrow_holding_time = second_base_arrow_holding_time;
}

void PlayerAimingSpear::Init() {
  can_throw_spear = true;
  // The chosen spear, unless the equipment has already handed it over.
  if (!spear_bullet) {
    const engine::ObjectTemplate* chosen =
        GearTemplate(world().resources(), "Prefabs/Spears/spear_", PlayerInventory::current_spear_id);
    if (chosen) spear_bullet = *chosen;
  }
  RestartHold();
  LoadPowerArrowEffect();
}

// Does nothing for a spear without a power throw. The glow becomes a child of arrow, so it follows
// the hand; without arrow there is no glow, but the throw can still be armed.
void PlayerAimingSpear::LoadPowerArrowEffect() {
  const int id = PlayerInventory::current_spear_id;
  if (!HasPowerThrow(id)) return;
  if (const engine::ObjectTemplate* tmpl = world().resources().FindTemplate(Numbered("Prefabs/Spears/PowerSpears/p_spear_", id))) {
    power_bullet = *tmpl;
  }
  if (arrow) {
    if (engine::GameObject* glow = world().Instantiate(Numbered("Prefabs/Spears/Effects/PAAE_", id), &arrow->transform())) {
      glow->transform().SetLocalPosition({0, 0, 0});
      power_arrow_activate_effect = glow->GetComponent<engine::ParticleSystem>();
    }
  }
  // Both power spears share the first power bow's sound.
  power_arrow_sound = world().System<engine::AudioSystem>().Clip("Prefabs/PowerArrowEffects/Sounds/PAS_1");
}

void PlayerAimingSpear::RotateAimingBlog(engine::Vec2 pos1, engine::Vec2 pos2) {
  // While a throw is under way the aim is left as it was at launch, and the release uses that
  // direction.
  if (!can_throw_spear || !aim::Pull(*this, pos1, pos2)) return;
  if (power >= aim::kMinLaunchPower) Rotating(pos2);
}

void PlayerAimingSpear::Rotating(engine::Vec2 pos2) {
  aim::Pose(*this);
  if (AimTips* tips = AimTips::instance.get()) {
    // Every spear flies as from a full pull, and so does its preview.
    const engine::Vec2 from = arrow ? arrow->transform().position().xy() : pos2;
    tips->ShowAimingTip(pos2, aim::kMaxPull, directionVector, from);
  }
}

// Takes one frame's time off per call, so it has to be called once a frame while the spear is
// held. The two countdowns run one after the other: with base times of 1 s and 0.5 s the throw is
// armed after about 1.5 s. With both at zero the first call arms it.
void PlayerAimingSpear::PowerArrorTimer() {
  if (power_arrow_activated || !HasPowerThrow(PlayerInventory::current_spear_id)) return;
  if (current_arrow_holding_time > 0) {
    current_arrow_holding_time -= time().deltaTime;
    return;
  }
  StartPowerArrow();
}

void PlayerAimingSpear::StartPowerArrow() {
  // The second countdown starts only once the first has run out, because PowerArrorTimer returns
  // before this until then.
  if (second_current_arrow_holding_time > 0) {
    second_current_arrow_holding_time -= time().deltaTime;
    return;
  }
  SetPowerArrow();
}

void PlayerAimingSpear::SetPowerArrow() {
  power_arrow_activated = true;
  if (power_arrow_activate_effect && !power_arrow_activate_effect->isPlaying()) power_arrow_activate_effect->Play();
}

void PlayerAimingSpear::LaunchSpear() {
  if (power < aim::kMinLaunchPower || !can_throw_spear) return;
  if (anim) anim->SetTrigger("throw_spear");
  can_throw_spear = false;
  throw_pending_ = true;
  // Stops the glow but leaves power_arrow_activated set, as LaunchSimpleSpear still needs it to
  // choose the projectile.
  DeactivatePowerEffects();
}

// Hides the held spear and creates the flying one in its place. An empty template gives null, yet
// the held spear is hidden all the same and comes back with the reload.
engine::GameObject* PlayerAimingSpear::Throw(const engine::ObjectTemplate& tmpl) {
  if (spear) spear->SetActive(false);
  if (!tmpl) return nullptr;
  const engine::Transform& held = spear ? spear->transform() : transform();
  // A mirrored thrower's held spear does not point where it throws.
  const float rotation = mirrored ? engine::math::AngleDeg(directionVector) : held.rotation();
  return world().Instantiate(tmpl, held.position(), rotation);
}

void PlayerAimingSpear::CountThrow() { Player_statistics::arrows_count += 1; }

void PlayerAimingSpear::FinishThrow() {
  CountThrow();
  if (spearInstance) Thrown(*spearInstance);
  // A clip of 1.2 s puts the new spear in the hand 1.1 s after the release.
  Invoke("ShowSpear", (anim ? anim->GetClipLength(spear_throw_anim) : 0) - kPlayerAimingSpearReloadBeforeEnd);
  // Reset only now, after the projectile has been chosen, so the next spear starts unarmed and
  // with a full hold time.
  power_arrow_activated = false;
  RestartHold();
}

void PlayerAimingSpear::LaunchSimpleSpear() {
  // Lets each launch produce a single spear, and ignores a release that arrives after CancelThrow.
  if (!throw_pending_) return;
  throw_pending_ = false;
  if (power_arrow_activated) {
    LaunchPowerArrow();
    return;
  }
  spearInstance = Throw(spear_bullet);
  force = directionVector * aim::kFullPullForce;
  if (engine::GameObject* thrown = spearInstance.get()) {
    auto* projectile = thrown->GetComponent<ArrowControllerD>();
    // Handles a target already touching the spear at the moment it appears, before any force is
    // applied.
    if (projectile) projectile->CollideWithEnemyImmediately();
    // A spear that struck at once is already held by what it struck.
    auto* body = thrown->GetComponent<engine::Rigidbody2D>();
    if (body && !(projectile && projectile->isStack)) body->AddForce(force);
  }
  if (player_weapon_controller) player_weapon_controller->PlayLaunchingArrowSound();
  FinishThrow();
}

// Differs from the plain throw in its template and sound, and in making no immediate collision
// check before the push. FinishThrow is shared, so the reload and the count are the same.
void PlayerAimingSpear::LaunchPowerArrow() {
  spearInstance = Throw(power_bullet);
  force = directionVector * aim::kFullPullForce;
  if (engine::GameObject* thrown = spearInstance.get()) {
    if (auto* body = thrown->GetComponent<engine::Rigidbody2D>()) body->AddForce(force);
  }
  if (GlobalVariables::sound && power_arrow_sound) world().System<engine::AudioSystem>().PlayOnce(power_arrow_sound);
  FinishThrow();
}

bool PlayerAimingSpear::SpearInHand() const {
  return player_weapon_controller &&
         player_weapon_controller->current_weapon_type == PlayerWeaponController::weapons_type::spear;
}

void PlayerAimingSpear::ShowSpear() {
  if (is_Dead) return;
  can_throw_spear = true;
  // While frozen the spear stays hidden and only a note is kept for ShowSpearAfterFreeze. Throwing
  // is already permitted again by then.
  if (player_weapon_controller && player_weapon_controller->isFrozen()) {
    spear_was_not_shown = true;
  } else if (spear && SpearInHand()) {
    spear->SetActive(true);
  }
}

void PlayerAimingSpear::ShowSpearAfterFreeze() {
  if (!spear_was_not_shown) return;
  spear_was_not_shown = false;
  // The weapon may have changed during the freeze, so the hand is checked again before the spear
  // is shown.
  if (spear && SpearInHand()) spear->SetActive(true);
}

void PlayerAimingSpear::KillPlayer() {
  is_Dead = true;
  Invoke("ReleaseSpearAfterDeath", engine::Random::Range(kPlayerAimingSpearMinReleaseDelay, kPlayerAimingSpearMaxReleaseDelay));
}

void PlayerAimingSpear::ReleaseSpearAfterDeath() {
  // A spear thrown just before death is inactive in the hand, so there is nothing to drop.
  if (spear && spear->activeSelf()) ReleaseHeldPiece(spear.get(), r_arm_part.get());
}

void PlayerAimingSpear::DeactivatePowerEffects() {
  if (power_arrow_activated && power_arrow_activate_effect) power_arrow_activate_effect->Stop();
}

// Leaves a partly elapsed hold alone if the throw is not armed yet; DeactivatePowerArrow2 restarts
// the hold in either case.
void PlayerAimingSpear::DeactivatePowerArrow() {
  if (power_arrow_activated) DeactivatePowerArrow2();
}

void PlayerAimingSpear::DeactivatePowerArrow2() {
  power_arrow_activated = false;
  RestartHold();
}

void PlayerAimingSpear::CancelThrow() {
  if (!throw_pending_) return;
  throw_pending_ = false;
  can_throw_spear = true;
  if (anim) anim->ResetTrigger("throw_spear");
  // LaunchSpear stopped the glow but kept the throw armed, so a cancelled power throw gets its
  // glow back and needs no new hold.
  if (power_arrow_activated && power_arrow_activate_effect) power_arrow_activate_effect->Play();
}
}  // namespace game
