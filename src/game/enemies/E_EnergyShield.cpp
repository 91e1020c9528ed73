/*
 * Runs a shield that grows, takes arrow hits and shrinks away when its hits or its lifetime run
 * out. Trigger and collision contacts both end in ArrowHit, which destroys the projectile or turns
 * it back and then charges the shield one hit. The collider is on only between the end of the
 * growth and the call to Deactivate.
 */
#include "game/enemies/E_EnergyShield.hpp"

#include <algorithm>

#include "engine/audio/audio_system.hpp"
#include "engine/core/random.hpp"
#include "engine/core/tweens.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/state/GlobalVariables.hpp"

namespace game {
namespace {
constexpr float kGrowTime = 0.1f, kEEnergyShieldShrinkTime = 0.3f;

// The object a collider flies with: its rigid body's, so an arrow whose collider sits on a child
// node is still handled as a whole.
engine::GameObject& ProjectileOf(engine::Collider2D& c) {
  engine::Rigidbody2D* body = c.attachedRigidbody();
  return body ? body->gameObject() : c.gameObject();
}

// Walks the whole tree, since the tagged collider may sit on a child; nodes with another tag keep
// it.
void Retag(engine::GameObject& object, const char* from, const char* to) {
  if (object.CompareTag(from)) object.tag = to;
  for (engine::Transform* child : object.transform().children())
    Retag(child->gameObject(), from, to);
}
}  // namespace

void E_EnergyShield::Awake() {
  Expose("Deactivate", [this] { Deactivate(); });
}

void E_EnergyShield::Activate() {
  current_hp = hp;
  rising_ = true;
  engine::Tweens& tweens = world().tweens();
  // A shrink still running from an earlier Deactivate would otherwise pull against the growth.
  tweens.CancelAll(gameObject());
  tweens.Scale(gameObject(), {1, 1, 1}, kGrowTime)
      .SetEase(engine::Ease::kOutBounce)
      .OnComplete([this] {
        rising_ = false;
        is_active = true;
        if (shield_coll) shield_coll->SetEnabled(true);
      });
  // The lifetime counts from this call, so it includes the 0.1 spent growing.
  Invoke("Deactivate", life_time);
}

void E_EnergyShield::Deactivate() {
  // A shield taken down early must not be taken down again by its lifetime's end.
  CancelInvoke("Deactivate");
  rising_ = false;
  if (shield_coll) shield_coll->SetEnabled(false);
  engine::Tweens& tweens = world().tweens();
  // Stops a growth in progress, whose completion would switch the collider back on.
  tweens.CancelAll(gameObject());
  tweens.Scale(gameObject(), {0, 0, 1}, kEEnergyShieldShrinkTime)
      .SetEase(engine::Ease::kInBack)
      .OnComplete([this] { is_active = false; });
}

void E_EnergyShield::MakeReflecting() {
  if (reflecting_sprite) reflecting_sprite->SetActive(true);
  is_reflects_arrows = true;
}

void E_EnergyShield::LetThrough(engine::GameObject& fireball) {
  // References to fireballs already destroyed are dropped first, so the list does not grow with
  // every throw.
  std::erase_if(own_fireballs_, [](const engine::Ref<engine::GameObject>& f) { return !f; });
  own_fireballs_.emplace_back(&fireball);
}

bool E_EnergyShield::IsOwnFireball(const engine::GameObject& projectile) {
  return std::any_of(
      own_fireballs_.begin(), own_fireballs_.end(),
      [&](const engine::Ref<engine::GameObject>& f) { return f.get() == &projectile; });
}

void E_EnergyShield::OnTriggerEnter2D(engine::Collider2D& other) {
  // Trigger contacts count for both arrow tags, while solid collisions below count for "Arrow"
  // alone.
  if ((other.CompareTag("Arrow") || other.CompareTag("e_arrow")) &&
      other.gameObject().name != "p_s_blade") {
    ArrowHit(other);
  }
}

void E_EnergyShield::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (collision.collider->CompareTag("Arrow")) ArrowHit(*collision.collider);
}

void E_EnergyShield::ArrowHit(engine::Collider2D& arrow) {
  engine::GameObject& projectile = ProjectileOf(arrow);
  // A projectile already being destroyed is skipped, so a second collider of the same arrow does
  // not cost another hit.
  if (projectile.isDestroying() || IsOwnFireball(projectile)) return;
  if (GlobalVariables::sound && !impact_sounds.empty()) {
    const int index = engine::Random::Range(0, static_cast<int>(impact_sounds.size()));
    world().System<engine::AudioSystem>().PlayOnce(impact_sounds[index]);
  }
  if (collition_effect) {
    world().Instantiate(collition_effect, arrow.transform().position(),
                        arrow.transform().rotation());
  }
  if (is_reflects_arrows) {
    // The new tag goes with the reversed flight: an arrow moving at (8, 2) leaves at (-8, -2) as
    // an "e_arrow".
    Retag(projectile, "Arrow", "e_arrow");
    if (auto* body = projectile.GetComponent<engine::Rigidbody2D>())
      body->SetVelocity(-body->velocity());
  } else {
    world().Destroy(&projectile);
  }
  if (is_active) {
    // With hp at 3, the third hit brings the count to 0 and takes the shield down before its
    // lifetime ends.
    --current_hp;
    if (current_hp <= 0) Deactivate();
  }
  // At the shield's centre, turning and scaling with it, in the effect's own rotation.
  if (const engine::ObjectTemplate& effect =
          is_reflects_arrows ? EffectOnCollision_2 : EffectOnCollision) {
    world().Instantiate(effect, &transform());
  }
}

}  // namespace game
