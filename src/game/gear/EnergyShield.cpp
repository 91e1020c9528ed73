#include "game/gear/EnergyShield.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/tweens.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/sprite_renderer.hpp"
#include "game/gear/PlayerSkills.hpp"
#include "game/gear/SkillShieldContact.hpp"

namespace game {
namespace {
constexpr float kScaleTime = 0.3f;
constexpr float kReflectingExtraLife = 3.0f;
}  // namespace

void EnergyShield::Awake() {
  Expose("Deactivate", [this] { Deactivate(); });
}

void EnergyShield::MakeReflecting() {
  // Once per shield: a second call must not lengthen its life again.
  if (is_reflects_arrows) return;
  if (auto* spr = gameObject().GetComponent<engine::SpriteRenderer>(); spr && reflecting_sprite)
    spr->sprite = reflecting_sprite;
  is_reflects_arrows = true;
  life_time += kReflectingExtraLife;
}

void EnergyShield::Activate() {
  current_hp = hp;
  engine::Tweens& tweens = world().tweens();
  tweens.CancelAll(gameObject());
  tweens.Scale(gameObject(), {1, 1, 1}, kScaleTime).SetEase(engine::Ease::kOutBounce);
  is_active = true;
  if (shield_coll) shield_coll->SetEnabled(true);
  Invoke("Deactivate", life_time);
}

void EnergyShield::Deactivate() {
  // Arrows may end a use before its time: that use ends once, and its timer goes with it.
  if (!is_active) return;
  CancelInvoke("Deactivate");
  is_active = false;
  engine::Tweens& tweens = world().tweens();
  tweens.CancelAll(gameObject());
  tweens.Scale(gameObject(), {0, 0, 1}, kScaleTime)
      .SetEase(engine::Ease::kInBack)
      .OnComplete([this] {
        if (shield_coll) shield_coll->SetEnabled(false);
      });
  if (is_player_shield && player_skills) player_skills->EnergyShieldDeactivated();
}

void EnergyShield::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.CompareTag("e_arrow") || ArrowObject(other).isDestroying()) return;
  const engine::Vec3 at = other.transform().position();
  CollideWithArrow(other);
  GetAngle({at.x, at.y});
}

void EnergyShield::CollideWithArrow(engine::Collider2D& other) {
  PlayImpactSound(world(), impact_sounds);
  other_rgb = TurnBackOrDestroy(other, is_reflects_arrows, collition_effect, collition_effect_2);
  if (player_skills) player_skills->CountArrow(is_reflects_arrows);
  // While it shrinks the shield still meets arrows, but they cost it nothing.
  if (is_active && --current_hp <= 0) Deactivate();
}

void EnergyShield::GetAngle(engine::Vec2 a) {
  const engine::Vec2 local = transform().InverseTransformPoint(a);
  float angle = std::acos(std::clamp(local.Normalized().x, -1.0f, 1.0f)) * engine::kRad2Deg;
  if (local.y > 0) angle = -angle;
  // The angle is a start rotation, which turns clockwise; the flash's own turn is
  // counter-clockwise, so it takes the opposite and faces the arrow.
  const engine::ObjectTemplate& effect =
      is_reflects_arrows ? EffectOnCollision_2 : EffectOnCollision;
  if (!effect) return;
  if (engine::GameObject* flash = world().Instantiate(effect, &transform()))
    flash->transform().SetLocalRotation(-angle);
}

}  // namespace game
