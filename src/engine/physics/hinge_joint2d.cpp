/*
 * Keeps at most one Box2D joint per component. Enabling registers the hinge with the physics world
 * and tries to join; while a body is missing, the world calls TryJoin again later. Setters replace
 * a live joint through Rejoin, and a waiting hinge picks up the new values when it joins.
 */
#include "engine/physics/hinge_joint2d.hpp"

#include <box2d/box2d.h>

#include "engine/core/world.hpp"
#include "engine/physics/box2d_bridge.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace engine {

HingeJoint2D::~HingeJoint2D() {
  Unjoin();
  if (physics_) physics_->RemoveHinge(*this);
}

void HingeJoint2D::SetAnchor(Vec2 local) {
  anchor_ = local;
  Rejoin();
}

void HingeJoint2D::SetConnectedBody(Rigidbody2D* body) {
  connected_.Reset(body);
  // Tells a connected body that has since gone from null, which means the world; without it such a
  // hinge would jump to the ground body.
  has_connected_ = body != nullptr;
  Rejoin();
}

void HingeJoint2D::SetLimits(float lower_degrees, float upper_degrees) {
  use_limits_ = true;
  // Either order works: (30, -10) is stored as -10 to 30.
  lower_ = std::min(lower_degrees, upper_degrees);
  upper_ = std::max(lower_degrees, upper_degrees);
  Rejoin();
}

void HingeJoint2D::ClearLimits() {
  use_limits_ = false;
  Rejoin();
}

void HingeJoint2D::OnEnable() {
  physics_ = &world().System<PhysicsWorld>();
  physics_->AddHinge(*this);
  if (!gameObject().GetComponent<Rigidbody2D>()) {
    Log::Warn("HingeJoint2D on '", gameObject().name, "' has no Rigidbody2D on its object");
  }
  TryJoin();
}

void HingeJoint2D::OnDisable() {
  Unjoin();
  if (physics_) physics_->RemoveHinge(*this);
}

void HingeJoint2D::TryJoin() {
  if (joint_ || !physics_ || !isActiveAndEnabled()) return;
  const Rigidbody2D* own = gameObject().GetComponent<Rigidbody2D>();
  if (!own || !own->body()) return;
  // A connected body that is gone (or not in the world yet) leaves the hinge waiting.
  b2Body* other =
      has_connected_ ? (connected_ ? connected_->body() : nullptr) : &physics_->ground();
  if (!other || other == own->body()) return;
  b2RevoluteJointDef def;
  // Takes the anchor in world space and records the bodies' present angle as zero for the limits,
  // so a Rejoin measures them from the new pose.
  def.Initialize(own->body(), other, ToB2(transform().TransformPoint(anchor_)));
  def.enableLimit = use_limits_;
  def.lowerAngle = lower_ * kDeg2Rad;
  def.upperAngle = upper_ * kDeg2Rad;
  // Lets the destruction listener find this hinge when Box2D removes the joint along with a body.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  joint_ = physics_->box2d().CreateJoint(&def);
}

void HingeJoint2D::Unjoin() {
  if (joint_ && physics_) physics_->box2d().DestroyJoint(joint_);
  joint_ = nullptr;
}

void HingeJoint2D::Rejoin() {
  if (!joint_) return;
  Unjoin();
  TryJoin();
}

}  // namespace engine
