/*
 * Counts hits on a helmet and detaches it from its wearer when they run out. TakeHit and
 * ReleseHelmet both go through KillHelmet, whose isDead flag makes the fall happen once.
 */
#include "game/gear/HelmetController.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/gear/PlayerEquipment.hpp"

namespace game {
namespace {
constexpr int kHealingHelmet = 1;
constexpr float kFallenHelmetLifetime = 6.0f;
}  // namespace

void HelmetController::TakeHit(engine::Vec2 point, float bullet_velocity_x) {
  if (sparks) world().Instantiate(sparks, {point, 0}, transform().rotation());
  if (isDead) return;
  helmet_hp -= 1;
  if (helmet_hp <= 0) KillHelmet();
  // Runs after KillHelmet, so the hit that breaks a healing helmet is still announced.
  if (helmet_type == kHealingHelmet && OnHit.HasSubscribers()) {
    // Set before raising, so listeners can compare their own helmet with Announcing().
    announcing_ = this;
    OnHit.Raise(bullet_velocity_x);
    announcing_ = nullptr;
  }
}

void HelmetController::KillHelmet() {
  if (isDead) return;
  isDead = true;
  transform().SetParent(nullptr);
  if (auto* body = gameObject().GetComponent<engine::Rigidbody2D>()) body->SetBodyType(engine::BodyType::kDynamic);
  // The battle archer's bonuses go with the helmet it was dressed in.
  PlayerEquipment* equipment = PlayerEquipment::instance.get();
  if (is_on_player && equipment && equipment->Dressed(*this)) equipment->RemoveHelmet();
}

void HelmetController::ReleseHelmet() {
  if (isDead) return;
  KillHelmet();
  world().Destroy(&gameObject(), kFallenHelmetLifetime);
}

}  // namespace game
