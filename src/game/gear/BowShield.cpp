/*
 * Raises a shield for a limited time and lowers it again. Activate turns the collider on, grows
 * the shield and starts a timer; Deactivate, run by that timer or called earlier, reverses this
 * and tells the player's skills. The timer takes life_time as it stands when Activate runs, so
 * MakeReflecting must come first to lengthen that use.
 */
#include "game/gear/BowShield.hpp"

#include "engine/core/tweens.hpp"
#include "engine/core/world.hpp"
#include "game/gear/PlayerSkills.hpp"

namespace game {
namespace {
constexpr float kBowShieldScaleTime = 0.3f;
constexpr float kBowShieldReflectingExtraLife = 2.0f;
}  // namespace

void BowShield::Awake() {
  FlashingShield::Awake();
  Expose("Deactivate", [this] { Deactivate(); });
}

void BowShield::MakeReflecting() {
  // Once per shield: a second call must not lengthen its life again.
  if (is_reflects_arrows) return;
  ShowReflecting();
  life_time += kBowShieldReflectingExtraLife;
}

void BowShield::Activate() {
  if (auto* collider = gameObject().GetComponent<engine::PolygonCollider2D>())
    collider->SetEnabled(true);
  engine::Tweens& tweens = world().tweens();
  tweens.CancelAll(gameObject());
  tweens.Scale(gameObject(), {1, 1, 1}, kBowShieldScaleTime).SetEase(engine::Ease::kOutBounce);
  is_active = true;
  Invoke("Deactivate", life_time);
}

void BowShield::Deactivate() {
  // Ends each use once, so a repeated call does not report the deactivation again.
  if (!is_active) return;
  CancelInvoke("Deactivate");
  if (auto* collider = gameObject().GetComponent<engine::PolygonCollider2D>())
    collider->SetEnabled(false);
  is_active = false;
  engine::Tweens& tweens = world().tweens();
  // Drops a growth still running, which would otherwise compete with the shrink.
  tweens.CancelAll(gameObject());
  tweens.Scale(gameObject(), {0, 0, 1}, kBowShieldScaleTime).SetEase(engine::Ease::kInBack);
  if (is_player_shield && playe_skills) playe_skills->BowShieldDeactivated();
}

void BowShield::ArrowTaken(bool reflected) {
  if (playe_skills) playe_skills->CountArrow(reflected);
}

}  // namespace game
