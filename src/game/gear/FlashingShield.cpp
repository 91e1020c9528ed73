/*
 * Handles an enemy arrow entering the shield's trigger: the sprite turns opaque, the arrow is
 * reflected or destroyed, and the subclass hears of it through ArrowTaken. Test, invoked by name
 * after the flash time, restores the translucent look.
 */
#include "game/gear/FlashingShield.hpp"

#include "engine/core/world.hpp"
#include "game/gear/SkillShieldContact.hpp"

namespace game {
namespace {
constexpr float kFlashTime = 0.2f;
}  // namespace

void FlashingShield::Awake() {
  if (!spr) spr = gameObject().GetComponent<engine::SpriteRenderer>();
  Expose("Test", [this] { Test(); });
}

void FlashingShield::OnTriggerEnter2D(engine::Collider2D& other) {
  // An arrow already being destroyed is skipped, so it is not taken again.
  if (other.CompareTag("e_arrow") && !ArrowObject(other).isDestroying()) CollideWithArrow(other);
}

void FlashingShield::CollideWithArrow(engine::Collider2D& other) {
  if (spr) spr->color = engine::Color{};
  other_rgb = TurnBackOrDestroy(other, is_reflects_arrows, collition_effect, collition_effect_2);
  Invoke("Test", kFlashTime);
  PlayImpactSound(world(), impact_sounds);
  ArrowTaken(is_reflects_arrows);
}

void FlashingShield::Test() {
  if (spr) spr->color = engine::Color{1, 1, 1, kTranslucentAlpha};
}

void FlashingShield::ShowReflecting() {
  if (spr && reflecting_sprite) spr->sprite = reflecting_sprite;
  is_reflects_arrows = true;
}

}  // namespace game
