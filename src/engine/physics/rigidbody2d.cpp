/*
 * Keeps the settings of a 2D body in the component and mirrors them into a Box2D body that exists
 * only between OnEnable and OnDisable. Setters store their value first and pass it on only if
 * there is a body, so changes made while disabled take effect when CreateBody reads the fields.
 * Getters of pose and velocity prefer the live body and fall back to the transform or the stored
 * fields. DestroyBody copies the velocities back before the body goes. Angles are degrees on this
 * side and radians in Box2D, so each crossing converts.
 */
#include "engine/physics/rigidbody2d.hpp"

#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/world.hpp"
#include "engine/physics/box2d_bridge.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {

namespace {

// A body without shapes with area still needs some inertia to turn under torque: that of a
// disc of radius 0.5.
constexpr float kBareInertiaPerMass = 0.125f;

}  // namespace

Rigidbody2D::~Rigidbody2D() {
  DestroyBody();
}

void Rigidbody2D::SetBodyType(BodyType type) {
  if (type_ == type) return;
  type_ = type;
  if (body_) physics_->ChangeBodyType(*this, type);
}

void Rigidbody2D::SetSimulated(bool simulated) {
  if (simulated_ == simulated) return;
  simulated_ = simulated;
  if (body_) physics_->ChangeSimulated(*this, simulated);
}

void Rigidbody2D::SetMass(float mass) {
  if (mass <= 0) {
    Log::Warn("Rigidbody2D on '", gameObject().name, "': mass must be positive, got ", mass);
    return;
  }
  mass_ = mass;
  ApplyMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravity_scale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetLinearDrag(float drag) {
  linear_drag_ = drag;
  if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  angular_drag_ = drag;
  if (body_) body_->SetAngularDamping(drag);
}

Vec2 Rigidbody2D::velocity() const {
  return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_;
}

// Scalars are checked by passing them as x with a y of 0. The flag is shared by all kinds of
// value: after a refused force, a refused velocity is still dropped but no longer logged.
bool Rigidbody2D::Finite(Vec2 v, const char* what) {
  if (std::isfinite(v.x) && std::isfinite(v.y)) return true;
  if (!reported_non_finite_) {
    Log::Error("refused a non-finite ", what, " for '", gameObject().name, "'");
    reported_non_finite_ = true;
  }
  return false;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  if (!Finite(velocity, "velocity")) return;
  velocity_ = velocity;
  if (body_) body_->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRad2Deg : angular_velocity_;
}

void Rigidbody2D::SetAngularVelocity(float degrees_per_second) {
  if (!Finite({degrees_per_second, 0}, "angular velocity")) return;
  angular_velocity_ = degrees_per_second;
  if (body_) body_->SetAngularVelocity(degrees_per_second * kDeg2Rad);
}

Vec2 Rigidbody2D::position() const {
  return body_ ? FromB2(body_->GetPosition()) : transform().position().xy();
}

void Rigidbody2D::SetPosition(Vec2 position) {
  transform().SetPosition({position, transform().position().z});
  if (body_) physics_->PlaceAtTransform(*this);
}

float Rigidbody2D::rotation() const {
  return body_ ? body_->GetAngle() * kRad2Deg : transform().rotation();
}

void Rigidbody2D::SetRotation(float degrees) {
  transform().SetRotation(degrees);
  if (body_) physics_->PlaceAtTransform(*this);
}

// Without a body the shapes' centre is not known here, so an unset centre reads as the origin.
Vec2 Rigidbody2D::centerOfMass() const {
  if (body_) return FromB2(body_->GetLocalCenter());
  return center_of_mass_.value_or(Vec2{});
}

void Rigidbody2D::SetCenterOfMass(Vec2 local) {
  center_of_mass_ = local;
  ApplyMass();
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
  if (body_) return FromB2(body_->GetWorldCenter());
  return transform().position().xy() + math::Rotate(centerOfMass(), transform().rotation());
}

void Rigidbody2D::AddForce(Vec2 force) {
  if (!Finite(force, "force")) return;
  if (!body_) {
    Log::Warn("Rigidbody2D::AddForce on '", gameObject().name, "', which is not in the world");
    return;
  }
  // The `true` wakes a sleeping body, which would otherwise ignore the force. Box2D applies forces
  // to dynamic bodies only.
  body_->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddTorque(float torque) {
  if (!Finite({torque, 0}, "torque")) return;
  if (!body_) {
    Log::Warn("Rigidbody2D::AddTorque on '", gameObject().name, "', which is not in the world");
    return;
  }
  body_->ApplyTorque(torque, true);
}

void Rigidbody2D::OnEnable() {
  CreateBody(world().System<PhysicsWorld>());
}

void Rigidbody2D::OnDisable() {
  DestroyBody();
}

void Rigidbody2D::CreateBody(PhysicsWorld& physics) {
  physics_ = &physics;
  const Vec2 p = transform().localToWorld().Apply({});
  const float degrees = PoseRotation(transform());
  b2BodyDef def;
  def.type = ToB2(type_);
  def.enabled = simulated_;
  def.position = ToB2(p);
  def.angle = degrees * kDeg2Rad;
  def.linearVelocity = ToB2(velocity_);
  def.angularVelocity = angular_velocity_ * kDeg2Rad;
  def.linearDamping = linear_drag_;
  def.angularDamping = angular_drag_;
  def.gravityScale = gravity_scale_;
  // Leads from the Box2D body back to this component, so the component must stay at its address
  // while the body exists.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = physics.box2d().CreateBody(&def);
  // Recording the pose the body was made with keeps the unchanged transform from being taken for a
  // move by game code.
  synced_position_ = p;
  synced_rotation_ = degrees;
  physics.AddBody(*this);
}

// Does nothing without a body, so the destructor may follow OnDisable.
void Rigidbody2D::DestroyBody() {
  if (!body_ || !physics_) return;
  velocity_ = FromB2(body_->GetLinearVelocity());
  angular_velocity_ = body_->GetAngularVelocity() * kRad2Deg;
  b2Body* body = body_;
  body_ = nullptr;  // its colliders look for another body from here on
  // The Box2D body still exists during this call, although body() already returns null.
  physics_->RemoveBody(*this);
  physics_->box2d().DestroyBody(body);
}

// Spreads mass_ as the shapes spread theirs. For a 2 x 1 box centred at (1, 0), the shape mass is
// 2 and the inertia about the origin 2.83; taking off 2 * 1 leaves 0.83 about the centre. With
// mass_ 6 that becomes 2.5, and 2.5 + 6 * 1 = 8.5 is handed back.
void Rigidbody2D::ApplyMass() {
  if (!body_ || type_ != BodyType::kDynamic) return;
  body_->ResetMassData();  // shapes of density 1: their centre and the inertia of their area
  b2MassData shapes;
  body_->GetMassData(&shapes);
  const b2Vec2 shape_center = shapes.center;
  const float shape_mass = shapes.mass;
  float inertia = 0;  // about the centre of mass
  if (shape_mass > 0) {
    // Box2D gives inertia about the body's origin, so the share due to the centre's distance is
    // removed before scaling.
    inertia = (shapes.I - shape_mass * b2Dot(shape_center, shape_center)) * (mass_ / shape_mass);
  }
  // Mass 2 gives 0.25 here. The inertia must stay above zero for the body to turn under torque.
  if (inertia <= 0) inertia = mass_ * kBareInertiaPerMass;
  b2MassData data;
  data.mass = mass_;
  data.center = center_of_mass_ ? ToB2(*center_of_mass_) : shape_center;
  // Moved back to the origin, as SetMassData expects, but using the chosen centre, which may
  // differ from the shapes' own.
  data.I = inertia + mass_ * b2Dot(data.center, data.center);
  body_->SetMassData(&data);
}

}  // namespace engine
