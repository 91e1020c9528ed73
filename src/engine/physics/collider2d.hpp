#pragma once
// The base of every collider. Its shapes join the nearest Rigidbody2D up the hierarchy, or a
// static body of its own when there is none. Tag and layer are the object's.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
class ShapeBuilder;

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  // A trigger reports contacts and never pushes anything.
  bool isTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);
  // Shifts the shape in the object's own space.
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);

  Rigidbody2D* attachedRigidbody() const { return rigidbody_; }
  const std::string& tag() const { return gameObject().tag; }
  bool CompareTag(std::string_view t) const { return gameObject().tag == t; }
  int layer() const { return gameObject().layer; }
  // Whether the collider is in the simulation now (enabled, active, with a usable shape).
  bool isInSimulation() const { return !fixtures_.empty(); }
  bool OverlapPoint(Vec2 world_point) const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The shape in the object's own space, before the offset is added by the builder.
  virtual void AddShapes(ShapeBuilder& builder) const = 0;
  // Subclasses call this after a change of size or points.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  friend class ShapeBuilder;
  friend class ContactTracker;
  friend class TriggerOverlaps;

  PhysicsWorld* physics_ = nullptr;
  bool attached_ = false;
  Rigidbody2D* rigidbody_ = nullptr;
  b2Body* body_ = nullptr;
  b2Body* own_body_ = nullptr;  // the static body of a collider without a Rigidbody2D
  std::vector<b2Fixture*> fixtures_;
  // Collider space to body space, as the fixtures were built.
  Affine2 shape_matrix_;
  int filtered_layer_ = 0;
  uint64_t id_ = 0;
  bool trigger_ = false;
  Vec2 offset_{};
};

}  // namespace engine
