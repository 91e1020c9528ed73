/*
 * Moves a swordsman through a chain of tweens and timed calls: the approach ends in StartAttack,
 * which swings and books RepeatAttack, which books itself again. The links check for death and
 * freezing before they act, and the chain ends when one returns without booking the next.
 * `move_id_` holds the running tween, with 0 for none, so that Freeze, BreakShield and KillEnemy
 * can cancel it. UnFreeze begins again at Approach, where `with_shield` chooses between walking
 * and running.
 */
#include "game/enemies/SwordsmanMove.hpp"

#include <cmath>

#include "engine/audio/audio_system.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/layers.hpp"
#include "game/battle/E_hp.hpp"
#include "game/battle/ReleaseHeldPiece.hpp"
#include "game/state/GlobalVariables.hpp"
#include "game/state/SingleGameController_1.hpp"

namespace game {
namespace {
// It stops this far in front of the player: the sword reaches from there.
constexpr float kStopInFrontOfPlayer = 3.0f;
constexpr float kSwingInterval = 1.0f;
constexpr float kRunAfterShieldBreak = 0.4f;
// With the player down it runs past to the far side, off the screen.
constexpr float kFarEndX = -29.5f;
constexpr float kRunOffTime = 2.0f;
constexpr float kSwordsmanMoveMinReleaseDelay = 0.1f, kSwordsmanMoveMaxReleaseDelay = 0.3f;
constexpr int kDroppedSwordLayer = 17;
}  // namespace

// Invoke and CancelInvoke find methods by these strings, so a name changed here has to change at
// its calls too.
void SwordsmanMove::Awake() {
  Expose("Walk", [this] { Walk(); });
  Expose("Run", [this] { Run(); });
  Expose("RepeatAttack", [this] { RepeatAttack(); });
  Expose("ActivateSwordCollider", [this] { ActivateSwordCollider(); });
  Expose("ReleaseSword", [this] { ReleaseSword(); });
  Expose("ReleaseShield", [this] { ReleaseShield(); });
  if (!hp) hp = gameObject().GetComponentInParent<E_hp>();
}

void SwordsmanMove::Start() {
  if (const SingleGameController_1* level = SingleGameController_1::instance.get(); level && level->player) {
    // Read once, so the stopping point does not follow a player who moves later. With the player
    // at x = -12 the swordsman stops at -9.
    target_pos_x = level->player->transform().position().x + kStopInFrontOfPlayer;
  } else {
    // Without a player the approach covers no distance and the attack starts on the spot.
    target_pos_x = transform().position().x;
  }
  Approach();
}

// A missing `hp` counts as dead, so code past an IsDead() check can use `hp` without testing it.
bool SwordsmanMove::IsDead() const { return !hp || hp->isDead; }
bool SwordsmanMove::IsFrozen() const { return hp && hp->isFrozen(); }

bool SwordsmanMove::PlayerIsDead() const {
  const SingleGameController_1* level = SingleGameController_1::instance.get();
  return level && level->isPlayerDead;
}

void SwordsmanMove::Approach() {
  if (with_shield) {
    Walk();
  } else {
    Run();
  }
}

void SwordsmanMove::MoveTo(float x, float duration, void (SwordsmanMove::*on_arrival)()) {
  StopMove();
  const engine::Vec3 from = transform().position();
  engine::Tween& move = world().tweens().Move(gameObject(), {x, from.y, from.z}, duration);
  move.SetEase(engine::Ease::kLinear).OnComplete([this, on_arrival] {
    // Cleared before the arrival call, which may start a new tween: clearing afterwards would wipe
    // the new id and leave that tween impossible to cancel.
    move_id_ = 0;
    (this->*on_arrival)();
  });
  move_id_ = move.id();
}

void SwordsmanMove::Walk() {
  if (IsDead() || IsFrozen()) return;
  if (hp->anim) hp->anim->SetTrigger("walk");
  // Coming from either side, the time is the distance over the speed.
  MoveTo(target_pos_x, std::abs(transform().position().x - target_pos_x) / walk_speed, &SwordsmanMove::StartAttack);
}

void SwordsmanMove::Run() {
  if (IsDead() || IsFrozen()) return;
  if (hp->anim) hp->anim->SetTrigger("run");
  MoveTo(target_pos_x, std::abs(transform().position().x - target_pos_x) / run_speed, &SwordsmanMove::StartAttack);
}

void SwordsmanMove::StartAttack() {
  if (IsDead() || IsFrozen()) return;
  // A thaw or a lost shield brings the swordsman here again: the new chain replaces the old.
  CancelInvoke("RepeatAttack");
  if (PlayerIsDead()) {
    if (hp->anim) hp->anim->SetTrigger("run");
    // The time is fixed rather than the speed, so a swordsman further from the edge runs faster.
    MoveTo(kFarEndX, kRunOffTime, &SwordsmanMove::LeaveTheField);
    return;
  }
  PlayAttackSound();
  ActivateSwordCollider();
  Swing();
  Invoke("RepeatAttack", kSwingInterval);
}

void SwordsmanMove::ActivateSwordCollider() {
  if (sword_capsule_coll_2d) sword_capsule_coll_2d->SetEnabled(true);
}

// Uses `hp` unchecked: callers have to pass the IsDead() test first, as StartAttack and
// RepeatAttack do.
void SwordsmanMove::Attack() {
  if (hp->anim) hp->anim->SetTrigger(engine::Random::Value() > 0.5f ? "attack_1" : "attack_2");
}

void SwordsmanMove::Attack_with_shield() {
  if (hp->anim) {
    hp->anim->SetTrigger(engine::Random::Value() > 0.5f ? "attack_with_shield_1" : "attack_with_shield_2");
  }
}

void SwordsmanMove::Swing() {
  if (with_shield) {
    Attack_with_shield();
  } else {
    Attack();
  }
}

void SwordsmanMove::RepeatAttack() {
  // Returning before the Invoke is what ends the swinging.
  if (PlayerIsDead() || IsDead() || IsFrozen()) return;
  PlayAttackSound();
  Swing();
  Invoke("RepeatAttack", kSwingInterval);
}

void SwordsmanMove::PlayAttackSound() {
  if (!GlobalVariables::sound || attack_sounds.empty()) return;
  const int index = engine::Random::Range(0, static_cast<int>(attack_sounds.size()));
  world().System<engine::AudioSystem>().PlayOnce(attack_sounds[index]);
}

// Past the fallen player, out of sight: gone without a death, so nobody is paid for it.
void SwordsmanMove::LeaveTheField() { world().Destroy(&gameObject()); }

// Called by Shield when it splits. Clearing `with_shield` first makes repeated calls harmless,
// turns later approaches into runs and keeps ReleaseShield from dropping a shield that is already
// in halves.
void SwordsmanMove::BreakShield() {
  if (!with_shield) return;
  with_shield = false;
  StopMove();
  if (!hp) return;
  if (hp->anim) hp->anim->SetBool("with_shield", false);
  // In ice no run is booked: the thaw goes through Approach, which now picks Run.
  if (IsFrozen()) return;
  if (hp->anim) hp->anim->SetTrigger("break_shield");
  // Swings already booked may go on until then; StartAttack drops the old chain when the run
  // arrives.
  Invoke("Run", kRunAfterShieldBreak);
}

void SwordsmanMove::StopMove() {
  if (move_id_ != 0) world().tweens().Cancel(move_id_);
  move_id_ = 0;
}

void SwordsmanMove::Freeze() {
  StopMove();
  // Nothing swings in ice; the thaw starts a fresh approach and with it a fresh chain.
  CancelInvoke("RepeatAttack");
  CancelInvoke("Run");
}

// `hp` must already report the thaw at this point, or Walk and Run return at once and the
// swordsman stays put.
void SwordsmanMove::UnFreeze() { Approach(); }

void SwordsmanMove::KillEnemy() {
  StopMove();
  CancelInvoke("RepeatAttack");
  CancelInvoke("Run");
  // A frozen swordsman drops everything at once. Otherwise sword and shield each get their own
  // random delay of 0.1 to 0.3 seconds, so they rarely fall together.
  if (IsFrozen()) {
    ReleaseSword();
    ReleaseShield();
    return;
  }
  Invoke("ReleaseSword", engine::Random::Range(kSwordsmanMoveMinReleaseDelay, kSwordsmanMoveMaxReleaseDelay));
  if (with_shield) Invoke("ReleaseShield", engine::Random::Range(kSwordsmanMoveMinReleaseDelay, kSwordsmanMoveMaxReleaseDelay));
}

void SwordsmanMove::ReleaseSword() {
  if (!sword_rgb) return;
  engine::GameObject& sword = sword_rgb->gameObject();
  ReleaseHeldPiece(&sword, sword_in_right_hand ? (R_arm_part ? &R_arm_part->gameObject() : nullptr)
                                               : (L_arm_part ? &L_arm_part->gameObject() : nullptr));
  if (sword_capsule_coll_2d) {
    // As a trigger the sword would pass through the ground. Enabling it covers a death before the
    // first attack, when StartAttack has not yet switched the collider on.
    sword_capsule_coll_2d->SetTrigger(false);
    sword_capsule_coll_2d->SetEnabled(true);
  }
  sword.layer = kDroppedSwordLayer;
  world().Destroy(&sword, released_lifetime);
}

void SwordsmanMove::ReleaseShield() {
  if (!with_shield || !shield_rgb) return;
  engine::GameObject& shield = shield_rgb->gameObject();
  ReleaseHeldPiece(&shield, L_arm_part ? &L_arm_part->gameObject() : nullptr);
  // Loose, it lands on the ground like the sword and no longer stops arrows in the air.
  shield.layer = kDroppedSwordLayer;
  world().Destroy(&shield, released_lifetime);
}

}  // namespace game
