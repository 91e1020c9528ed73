#pragma once
// The physics of one world: a Box2D world stepped once per fixed step, kept in step with the
// transforms, with contact begin events delivered after the step.
//
// Each step: joints waiting for their bodies are made; kinematic bodies take the velocity that
// carries them to their transform; bodies and colliders moved or rescaled by game code jump to
// their new pose or shape; Box2D steps; dynamic bodies write their pose back (parents first);
// trigger overlaps Box2D cannot see (no dynamic body involved) are found; then the queued begin
// events go out, so handlers may change anything without touching Box2D mid-step.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/world_system.hpp"

class b2World;
class b2Body;

namespace engine {

class Collider2D;
class ContactTracker;
class HingeJoint2D;
class Rigidbody2D;
class TriggerOverlaps;
class World;
enum class BodyType;

class PhysicsWorld : public WorldSystem {
 public:
  static constexpr Vec2 kDefaultGravity{0, -9.81f};
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;

  Vec2 gravity() const;
  void SetGravity(Vec2 gravity);

  void FixedStep(float dt) override;
  void OnSceneLoading() override;

  World& world() const { return world_; }
  b2World& box2d() const { return *b2_; }

 private:
  friend class Rigidbody2D;
  friend class Collider2D;
  friend class HingeJoint2D;
  class Callbacks;

  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);
  void ChangeBodyType(Rigidbody2D& body, BodyType type);
  void ChangeSimulated(Rigidbody2D& body, bool simulated);
  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  void RebuildCollider(Collider2D& collider);
  void AddHinge(HingeJoint2D& hinge);
  void RemoveHinge(HingeJoint2D& hinge);
  void JointGone(HingeJoint2D& hinge);
  b2Body& ground() const { return *ground_; }

  void BuildFixtures(Collider2D& collider);
  void DropFixtures(Collider2D& collider);
  // False, and the transform put back on the body, for a pose Box2D must never see.
  bool AcceptPose(Rigidbody2D& body, Vec2 position, float rotation);
  // Moves a body to its transform's pose, as if it had always been there.
  void PlaceAtTransform(Rigidbody2D& body);
  void FollowTransforms(float dt);
  void SyncColliders();
  void WriteBack();

  World& world_;
  std::unique_ptr<b2World> b2_;
  std::unique_ptr<Callbacks> callbacks_;
  std::unique_ptr<ContactTracker> contacts_;
  std::unique_ptr<TriggerOverlaps> overlaps_;
  b2Body* ground_ = nullptr;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::vector<HingeJoint2D*> hinges_;
  uint64_t next_collider_id_ = 1;
  // Scratch for writing dynamic poses back in hierarchy order.
  std::vector<std::pair<int, Rigidbody2D*>> write_order_;
};

}  // namespace engine
