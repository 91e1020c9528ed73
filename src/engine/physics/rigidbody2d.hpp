#pragma once
// A 2D rigid body. Dynamic bodies are moved by the simulation and write their pose back to the
// transform; kinematic bodies follow their transform (their velocity is the motion between two
// steps); static bodies stay put unless the transform is moved.
#include <optional>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

class b2Body;

namespace engine {

class PhysicsWorld;

enum class BodyType { kDynamic, kKinematic, kStatic };

class Rigidbody2D : public Component {
 public:
  ~Rigidbody2D() override;

  BodyType bodyType() const { return type_; }
  void SetBodyType(BodyType type);
  // A body that is not simulated leaves the world with its colliders and joints, and keeps its
  // velocity for when it comes back.
  bool simulated() const { return simulated_; }
  void SetSimulated(bool simulated);

  // The mass overrides the colliders' areas; their shapes still give the centre and inertia.
  float mass() const { return mass_; }
  void SetMass(float mass);
  float gravityScale() const { return gravity_scale_; }
  void SetGravityScale(float scale);
  float linearDrag() const { return linear_drag_; }
  void SetLinearDrag(float drag);
  float angularDrag() const { return angular_drag_; }
  void SetAngularDrag(float drag);

  Vec2 velocity() const;
  void SetVelocity(Vec2 velocity);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void SetAngularVelocity(float degrees_per_second);

  // World pose. Setting it moves the object too.
  Vec2 position() const;
  void SetPosition(Vec2 position);
  float rotation() const;
  void SetRotation(float degrees);

  // In the body's own frame (the object's position and rotation, without scale).
  Vec2 centerOfMass() const;
  void SetCenterOfMass(Vec2 local);
  Vec2 worldCenterOfMass() const;

  // A force acting for the next step only: the velocity changes by force × step ÷ mass.
  void AddForce(Vec2 force);
  void AddTorque(float torque);

  void OnEnable() override;
  void OnDisable() override;

  b2Body* body() const { return body_; }

 private:
  friend class PhysicsWorld;

  // Box2D aborts on non-finite input: such a value is refused and logged once per body.
  bool Finite(Vec2 v, const char* what);
  bool reported_non_finite_ = false;

  void CreateBody(PhysicsWorld& physics);
  // Keeps velocity and pose in the component so the body can be made again as it was.
  void DestroyBody();
  void ApplyMass();

  PhysicsWorld* physics_ = nullptr;
  b2Body* body_ = nullptr;
  BodyType type_ = BodyType::kDynamic;
  bool simulated_ = true;
  float mass_ = 1;
  float gravity_scale_ = 1;
  float linear_drag_ = 0;
  float angular_drag_ = 0;
  Vec2 velocity_{};
  float angular_velocity_ = 0;
  std::optional<Vec2> center_of_mass_;
  // The world pose last exchanged with the transform. A transform that no longer matches it was
  // moved by game code, and the body jumps there.
  Vec2 synced_position_{};
  float synced_rotation_ = 0;
};

}  // namespace engine
