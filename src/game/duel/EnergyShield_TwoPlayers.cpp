#include "game/duel/EnergyShield_TwoPlayers.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/tweens.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/particle_system.hpp"
#include "game/gear/SkillShieldContact.hpp"

namespace game {
namespace {
constexpr float kShrinkTime = 0.3f;

// The object a collider flies with: the projectile as a whole, even when its collider sits on
// a child node.
engine::GameObject& Projectile(engine::Collider2D& c) {
  engine::Rigidbody2D* body = c.attachedRigidbody();
  return body ? body->gameObject() : c.gameObject();
}
}  // namespace

void EnergyShield_TwoPlayers::Awake() {
  Expose("Deactivate", [this] { Deactivate(); });
}

void EnergyShield_TwoPlayers::ActivateImmediately() {
  world().tweens().CancelAll(gameObject());
  gameObject().SetActive(true);
  transform().SetLocalScale({1, 1, 1});
  current_hp = hp;
  is_active = true;
  if (shield_coll) shield_coll->SetEnabled(true);
  CancelInvoke("Deactivate");
  Invoke("Deactivate", life_time);
}

void EnergyShield_TwoPlayers::Deactivate() {
  // Taken down early (hits, a shot), its lifetime's end must not shrink it again.
  CancelInvoke("Deactivate");
  if (!is_active) return;
  is_active = false;
  world().tweens().Scale(gameObject(), {0, 0, 1}, kShrinkTime).SetEase(engine::Ease::kInBack).OnComplete([this] {
    if (shield_coll) shield_coll->SetEnabled(false);
  });
}

void EnergyShield_TwoPlayers::OnTriggerEnter2D(engine::Collider2D& other) {
  // A retagged duel projectile counts whoever shot it.
  if (!Projectile(other).CompareTag("e_arrow")) return;
  const engine::Vec2 point = other.transform().position().xy();
  CollideWithArrow(other);
  GetAngle(point);
}

void EnergyShield_TwoPlayers::CollideWithArrow(engine::Collider2D& other) {
  engine::GameObject& projectile = Projectile(other);
  if (projectile.isDestroying()) return;
  PlayImpactSound(world(), impact_sounds);
  // The body the projectile flies with, not the collider's own object.
  other_rgb = TurnBackOrDestroy(projectile, other.transform(), is_reflects_arrows, collition_effect, collition_effect_2);
  if (is_active && --current_hp <= 0) Deactivate();
}

void EnergyShield_TwoPlayers::GetAngle(engine::Vec2 point) {
  const engine::Vec2 local = transform().InverseTransformPoint(point);
  const engine::Vec2 axis{use_for_player_2 ? -1.0f : 1.0f, 0};
  const float length = local.Length();
  float degrees = 0;
  if (length > 0) {
    const float cosine = std::clamp((local.x * axis.x + local.y * axis.y) / length, -1.0f, 1.0f);
    degrees = std::acos(cosine) * engine::kRad2Deg;
  }
  if (local.y > 0) degrees = -degrees;
  angle2 = degrees;
  const engine::ObjectTemplate& flash = is_reflects_arrows ? EffectOnCollision_2 : EffectOnCollision;
  // The flash turns to the hit about the shield's centre.
  if (engine::GameObject* effect = flash ? world().Instantiate(flash, &transform()) : nullptr) {
    effect->transform().SetLocalRotation(angle2);
  }
}

}  // namespace game
