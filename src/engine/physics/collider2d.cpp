/*
 * Ties a collider to the physics world: enabling adds it, disabling or destruction removes it, and
 * a change of shape, offset or trigger flag rebuilds it.
 */
#include "engine/physics/collider2d.hpp"

#include <box2d/b2_fixture.h>

#include "engine/core/world.hpp"
#include "engine/physics/box2d_bridge.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {

Collider2D::~Collider2D() {
  if (physics_) physics_->RemoveCollider(*this);
}

void Collider2D::SetTrigger(bool trigger) {
  if (trigger_ == trigger) return;
  trigger_ = trigger;
  ShapeChanged();
}

void Collider2D::SetOffset(Vec2 offset) {
  offset_ = offset;
  ShapeChanged();
}

bool Collider2D::OverlapPoint(Vec2 world_point) const {
  for (const b2Fixture* f : fixtures_) {
    if (f->TestPoint(ToB2(world_point))) return true;
  }
  return false;
}

void Collider2D::OnEnable() {
  physics_ = &world().System<PhysicsWorld>();
  physics_->AddCollider(*this);
}

void Collider2D::OnDisable() {
  if (physics_) physics_->RemoveCollider(*this);
}

void Collider2D::ShapeChanged() {
  // Until the collider is attached, setters only store their values, since there is nothing to
  // rebuild.
  if (physics_ && attached_) physics_->RebuildCollider(*this);
}

}  // namespace engine
