#pragma once
// Pins this object's Rigidbody2D to another body (or to the world) at an anchor, leaving it free
// to turn about it. Disabling the component removes the joint; enabling it pins the bodies as
// they are posed at that moment.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

class b2Joint;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

class HingeJoint2D : public Component {
 public:
  ~HingeJoint2D() override;

  // In this object's own space.
  Vec2 anchor() const { return anchor_; }
  void SetAnchor(Vec2 local);
  // Null pins the body to the world.
  Rigidbody2D* connectedBody() const { return connected_.get(); }
  void SetConnectedBody(Rigidbody2D* body);
  // Turning limits in degrees, relative to the pose the joint was made in.
  bool useLimits() const { return use_limits_; }
  void SetLimits(float lower_degrees, float upper_degrees);
  void ClearLimits();

  // Whether the bodies are pinned now (both bodies exist and the component is live).
  bool isJoined() const { return joint_ != nullptr; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  // Joins when both bodies are in the world; the physics world retries each step until then.
  void TryJoin();
  void Unjoin();
  void Rejoin();

  PhysicsWorld* physics_ = nullptr;
  b2Joint* joint_ = nullptr;
  Vec2 anchor_{};
  Ref<Rigidbody2D> connected_;
  bool has_connected_ = false;
  bool use_limits_ = false;
  float lower_ = 0;
  float upper_ = 0;
};

}  // namespace engine
