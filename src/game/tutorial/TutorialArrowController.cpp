/*
 * Carries an arrow from flight to a single outcome and reports it to the lesson. FixedUpdate
 * steers until a trigger contact leads to HitEnemy or Land, and both end the flight through
 * StopIn. isFollowTrajectory says whether the arrow still flies, while isStack says that its end
 * must not count as a miss. OnDestroy relies on isStack to report arrows that met nothing.
 */
#include "game/tutorial/TutorialArrowController.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "game/battle/E_criticalPoint.hpp"
#include "game/state/GlobalVariables.hpp"
#include "game/tutorial/Tutorial.hpp"

namespace game {
namespace {
using engine::Vec2;

constexpr int kTutorialArrowControllerOrdinaryDamage = 0;
constexpr float kDamage = 2.0f;
constexpr int kTutorialArrowControllerBuriedOrder = -10;
constexpr float kHitFlashLifetime = 0.04f;
}  // namespace

void TutorialArrowController::Start() {
  if (!bulletRigidbody) bulletRigidbody = gameObject().GetComponent<engine::Rigidbody2D>();
}

void TutorialArrowController::FixedUpdate() {
  if (isStack || !isFollowTrajectory || !bulletRigidbody) return;
  const Vec2 v = bulletRigidbody->velocity();
  // A body at rest has no heading, so the last rotation is kept.
  if (v.x == 0 && v.y == 0) return;
  bulletRigidbody->SetRotation(engine::math::AngleDeg(v));
}

void TutorialArrowController::OnTriggerEnter2D(engine::Collider2D& other) {
  // The first contact that stops the arrow clears isFollowTrajectory, so further contacts cannot
  // hit or land it again.
  if (isStack || !isFollowTrajectory) return;
  if (other.CompareTag("Enemy")) {
    HitEnemy();
  } else if (other.CompareTag("Ground")) {
    Land(other.gameObject());
  }
}

Tutorial* TutorialArrowController::Lesson() {
  Tutorial* tutorial = Tutorial::instance.get();
  if (GlobalVariables::tutorial_is_completed || !tutorial || tutorial->gameObject().isDestroying())
    return nullptr;
  return tutorial;
}

void TutorialArrowController::StopIn(engine::GameObject& holder) {
  isFollowTrajectory = false;
  if (auto* own = gameObject().GetComponentInChildren<engine::Collider2D>(true))
    own->SetEnabled(false);
  if (bulletRigidbody) bulletRigidbody->SetSimulated(false);
  if (blade_spr_rnd) blade_spr_rnd->sortingOrder = kTutorialArrowControllerBuriedOrder;
  transform().SetParent(&holder.transform(), true);
}

void TutorialArrowController::HitEnemy() {
  const Vec2 from = transform().position().xy();
  const Vec2 to = point ? point->transform().position().xy() : from;
  // If the line to the tip crosses no enemy collider, nothing changes: the arrow flies on and a
  // later contact may try again.
  for (const engine::RaycastHit2D& hit : engine::Physics2D::LinecastAll(world(), from, to)) {
    if (!hit.collider->CompareTag("Enemy")) continue;
    engine::GameObject& part = hit.collider->gameObject();
    isStack = true;
    StopIn(part);
    if (mini_explosion) {
      if (engine::GameObject* flash = world().Instantiate(mini_explosion, {hit.point, 0}, 0)) {
        world().Destroy(flash, kHitFlashLifetime);
      }
    }
    const float arrow_z = bulletRigidbody ? bulletRigidbody->rotation() : transform().rotation();
    if (auto* zone = part.GetComponent<E_criticalPoint>()) {
      zone->TakeHit(blade ? *blade : gameObject(), arrow_z, kTutorialArrowControllerOrdinaryDamage, kDamage);
    }
    // Told after the zone has taken the hit, because PlayerHitEnemy reads the enemy's hp to decide
    // on its prompt.
    if (Tutorial* tutorial = Lesson()) tutorial->PlayerHitEnemy();
    return;
  }
}

void TutorialArrowController::Land(engine::GameObject& ground) {
  // isStack stays false for a landed arrow, so OnDestroy calls ReportMiss again later;
  // miss_reported_ keeps that second call from counting.
  StopIn(ground);
  ReportMiss();
}

void TutorialArrowController::ReportMiss() {
  if (miss_reported_) return;
  miss_reported_ = true;
  if (Tutorial* tutorial = Lesson()) tutorial->PlayerMiss();
}

void TutorialArrowController::OnDestroy() {
  if (!isStack) ReportMiss();
}

}  // namespace game
